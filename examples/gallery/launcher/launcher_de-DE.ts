<?xml version="1.0" encoding="UTF-8"?>
<TS version="2.1" language="de-DE">
 <context>
  <name>launcher</name>
  <message>
   <location filename="launcher.ui" line="14"/>
   <source>TeskLib gallery</source>
   <translation>TeskLib-Galerie</translation>
  </message>
  <message>
   <location filename="launcher.ui" line="20"/>
   <source>Skin</source>
   <translation>Aussehen</translation>
  </message>
  <message>
   <location filename="launcher.ui" line="26"/>
   <source>Light</source>
   <translation>Hell</translation>
  </message>
  <message>
   <location filename="launcher.ui" line="33"/>
   <source>Dark</source>
   <translation>Dunkel</translation>
  </message>
  <message>
   <location filename="launcher.ui" line="40"/>
   <source>Colour map</source>
   <translation>Farbtabelle</translation>
  </message>
  <message>
   <location filename="launcher.ui" line="47"/>
   <source>High contrast</source>
   <translation>Hoher Kontrast</translation>
  </message>
  <message>
   <location filename="launcher.ui" line="54"/>
   <source>Custom</source>
   <translation>Eigene Farben</translation>
  </message>
  <message>
   <location filename="launcher.ui" line="77"/>
   <source>Pages</source>
   <translation>Seiten</translation>
  </message>
 </context>
</TS>
