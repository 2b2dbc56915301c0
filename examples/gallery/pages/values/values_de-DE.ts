<?xml version="1.0" encoding="UTF-8"?>
<TS version="2.1" language="de-DE">
 <context>
  <name>values</name>
  <message>
   <location filename="values.ui" line="14"/>
   <source>Values</source>
   <translation>Werte</translation>
  </message>
  <message>
   <location filename="values.ui" line="22"/>
   <source>Numbers</source>
   <translation>Zahlen</translation>
  </message>
  <message>
   <location filename="values.ui" line="28"/>
   <source>Copies</source>
   <translation>Exemplare</translation>
  </message>
  <message>
   <location filename="values.ui" line="54"/>
   <source>Angle</source>
   <translation>Winkel</translation>
  </message>
  <message>
   <location filename="values.ui" line="74"/>
   <source>Width</source>
   <translation>Breite</translation>
  </message>
  <message>
   <location filename="values.ui" line="91"/>
   <source>Indent</source>
   <translation>Einzug</translation>
  </message>
  <message>
   <location filename="values.ui" line="102"/>
   <source>Rounded</source>
   <translation>Gerundet</translation>
  </message>
  <message>
   <location filename="values.ui" line="116"/>
   <source>Disabled</source>
   <translation>Deaktiviert</translation>
  </message>
  <message>
   <location filename="values.ui" line="133"/>
   <source>Dates</source>
   <translation>Termine</translation>
  </message>
  <message>
   <location filename="values.ui" line="139"/>
   <source>Date</source>
   <translation>Datum</translation>
  </message>
  <message>
   <location filename="values.ui" line="150"/>
   <source>Time</source>
   <translation>Uhrzeit</translation>
  </message>
  <message>
   <location filename="values.ui" line="161"/>
   <source>Date and time</source>
   <translation>Datum und Uhrzeit</translation>
  </message>
  <message>
   <location filename="values.ui" line="172"/>
   <source>With a picture</source>
   <translation>Mit Bild</translation>
  </message>
  <message>
   <location filename="values.ui" line="183"/>
   <source>Disabled</source>
   <translation>Deaktiviert</translation>
  </message>
  <message>
   <location filename="values.ui" line="201"/>
   <source>Last change:</source>
   <translation>Letzte Änderung:</translation>
  </message>
 </context>
</TS>
