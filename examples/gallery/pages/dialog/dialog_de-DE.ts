<?xml version="1.0" encoding="UTF-8"?>
<TS version="2.1" language="de-DE">
 <context>
  <name>dialog</name>
  <message>
   <location filename="dialog.ui" line="14"/>
   <source>Dialog and button boxes</source>
   <translation>Dialog und Schaltflächenleisten</translation>
  </message>
  <message>
   <location filename="dialog.ui" line="24"/>
   <source>Frame</source>
   <translation>Rahmen</translation>
  </message>
  <message>
   <location filename="dialog.ui" line="30"/>
   <source>Light</source>
   <translation>Hell</translation>
  </message>
  <message>
   <location filename="dialog.ui" line="37"/>
   <source>Dark</source>
   <translation>Dunkel</translation>
  </message>
  <message>
   <location filename="dialog.ui" line="49"/>
   <source>Last pressed:</source>
   <translation>Zuletzt gedrückt:</translation>
  </message>
 </context>
</TS>
