<?xml version="1.0" encoding="UTF-8"?>
<TS version="2.1" language="de-DE">
 <context>
  <name>edits</name>
  <message>
   <location filename="edits.ui" line="14"/>
   <source>Text fields</source>
   <translation>Textfelder</translation>
  </message>
  <message>
   <location filename="edits.ui" line="24"/>
   <source>Placeholder</source>
   <translation>Platzhalter</translation>
  </message>
  <message>
   <location filename="edits.ui" line="35"/>
   <source>Password</source>
   <translation>Kennwort</translation>
  </message>
  <message>
   <location filename="edits.ui" line="49"/>
   <source>Weight, 0 to 500</source>
   <translation>Gewicht, 0 bis 500</translation>
  </message>
  <message>
   <location filename="edits.ui" line="60"/>
   <source>Suggestions</source>
   <translation>Vorschläge</translation>
  </message>
  <message>
   <location filename="edits.ui" line="71"/>
   <source>Round and clearable</source>
   <translation>Rund, mit Löschknopf</translation>
  </message>
  <message>
   <location filename="edits.ui" line="82"/>
   <source>Path</source>
   <translation>Pfad</translation>
  </message>
  <message>
   <location filename="edits.ui" line="93"/>
   <source>Centred, read-only</source>
   <translation>Zentriert, schreibgeschützt</translation>
  </message>
  <message>
   <location filename="edits.ui" line="110"/>
   <source>Disabled</source>
   <translation>Deaktiviert</translation>
  </message>
  <message>
   <location filename="edits.ui" line="121"/>
   <source>No frame</source>
   <translation>Ohne Rahmen</translation>
  </message>
 </context>
</TS>
