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
   <location filename="values.ui" line="48"/>
   <source>Angle</source>
   <translation>Winkel</translation>
  </message>
  <message>
   <location filename="values.ui" line="68"/>
   <source>Width</source>
   <translation>Breite</translation>
  </message>
  <message>
   <location filename="values.ui" line="85"/>
   <source>Indent</source>
   <translation>Einzug</translation>
  </message>
  <message>
   <location filename="values.ui" line="96"/>
   <source>Rounded</source>
   <translation>Abgerundet</translation>
  </message>
  <message>
   <location filename="values.ui" line="110"/>
   <source>Disabled</source>
   <translation>Deaktiviert</translation>
  </message>
  <message>
   <location filename="values.ui" line="127"/>
   <source>Dates</source>
   <translation>Termine</translation>
  </message>
  <message>
   <location filename="values.ui" line="133"/>
   <source>Date</source>
   <translation>Datum</translation>
  </message>
  <message>
   <location filename="values.ui" line="144"/>
   <source>Time</source>
   <translation>Uhrzeit</translation>
  </message>
  <message>
   <location filename="values.ui" line="155"/>
   <source>Date and time</source>
   <translation>Datum und Uhrzeit</translation>
  </message>
  <message>
   <location filename="values.ui" line="166"/>
   <source>With a picture</source>
   <translation>Mit Bild</translation>
  </message>
  <message>
   <location filename="values.ui" line="177"/>
   <source>Disabled</source>
   <translation>Deaktiviert</translation>
  </message>
  <message>
   <location filename="values.ui" line="195"/>
   <source>Last change:</source>
   <translation>Letzte Änderung:</translation>
  </message>
 </context>
</TS>
