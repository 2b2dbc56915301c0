<?xml version="1.0" encoding="UTF-8"?>
<TS version="2.1" language="de-DE">
 <context>
  <name>buttons</name>
  <message>
   <location filename="buttons.ui" line="14"/>
   <source>Buttons</source>
   <translation>Schaltflächen</translation>
  </message>
  <message>
   <location filename="buttons.ui" line="20"/>
   <source>Push buttons</source>
   <translation>Schaltflächen</translation>
  </message>
  <message>
   <location filename="buttons.ui" line="26"/>
   <source>&amp;Plain</source>
   <translation>&amp;Einfach</translation>
  </message>
  <message>
   <location filename="buttons.ui" line="33"/>
   <source>Disabled</source>
   <translation>Gesperrt</translation>
  </message>
  <message>
   <location filename="buttons.ui" line="40"/>
   <source>Toggle</source>
   <translation>Umschalter</translation>
  </message>
  <message>
   <location filename="buttons.ui" line="47"/>
   <source>Coloured</source>
   <translation>Farbig</translation>
  </message>
  <message>
   <location filename="buttons.ui" line="54"/>
   <source>Rounded</source>
   <translation>Abgerundet</translation>
  </message>
  <message>
   <location filename="buttons.ui" line="61"/>
   <source>Add</source>
   <translation>Hinzufügen</translation>
  </message>
  <message>
   <location filename="buttons.ui" line="68"/>
   <source>Text only</source>
   <translation>Nur Text</translation>
  </message>
  <message>
   <location filename="buttons.ui" line="75"/>
   <source>Link</source>
   <translation>Verweis</translation>
  </message>
  <message>
   <location filename="buttons.ui" line="82"/>
   <source>Play</source>
   <translation>Abspielen</translation>
  </message>
  <message>
   <location filename="buttons.ui" line="89"/>
   <source>Play</source>
   <translation>Abspielen</translation>
  </message>
  <message>
   <location filename="buttons.ui" line="96"/>
   <source>Raised</source>
   <translation>Erhaben</translation>
  </message>
  <message>
   <location filename="buttons.ui" line="110"/>
   <source>Play</source>
   <translation>Abspielen</translation>
  </message>
  <message>
   <location filename="buttons.ui" line="117"/>
   <source>Play</source>
   <translation>Abspielen</translation>
  </message>
  <message>
   <location filename="buttons.ui" line="130"/>
   <source>Menu</source>
   <translation>Menü</translation>
  </message>
  <message>
   <location filename="buttons.ui" line="143"/>
   <source>Play</source>
   <translation>Abspielen</translation>
  </message>
  <message>
   <location filename="buttons.ui" line="155"/>
   <source>Check boxes</source>
   <translation>Kontrollkästchen</translation>
  </message>
  <message>
   <location filename="buttons.ui" line="161"/>
   <source>Two states</source>
   <translation>Zwei Zustände</translation>
  </message>
  <message>
   <location filename="buttons.ui" line="168"/>
   <source>Three states</source>
   <translation>Drei Zustände</translation>
  </message>
  <message>
   <location filename="buttons.ui" line="175"/>
   <source>Own colours</source>
   <translation>Eigene Farben</translation>
  </message>
  <message>
   <location filename="buttons.ui" line="182"/>
   <source>Disabled</source>
   <translation>Gesperrt</translation>
  </message>
  <message>
   <location filename="buttons.ui" line="192"/>
   <source>Radio buttons</source>
   <translation>Optionsfelder</translation>
  </message>
  <message>
   <location filename="buttons.ui" line="198"/>
   <source>Small</source>
   <translation>Klein</translation>
  </message>
  <message>
   <location filename="buttons.ui" line="205"/>
   <source>Large</source>
   <translation>Groß</translation>
  </message>
  <message>
   <location filename="buttons.ui" line="212"/>
   <source>Play</source>
   <translation>Abspielen</translation>
  </message>
  <message>
   <location filename="buttons.ui" line="219"/>
   <source>Disabled</source>
   <translation>Gesperrt</translation>
  </message>
  <message>
   <location filename="buttons.ui" line="231"/>
   <source>Click a button.</source>
   <translation>Klicken Sie auf eine Schaltfläche.</translation>
  </message>
 </context>
</TS>
