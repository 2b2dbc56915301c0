<?xml version="1.0" encoding="UTF-8"?>
<TS version="2.1" language="de-DE">
 <context>
  <name>progress</name>
  <message>
   <location filename="progress.ui" line="14"/>
   <source>Progress</source>
   <translation>Fortschritt</translation>
  </message>
  <message>
   <location filename="progress.ui" line="22"/>
   <source>Copying files</source>
   <translation>Dateien werden kopiert</translation>
  </message>
  <message>
   <location filename="progress.ui" line="83"/>
   <source>Advance</source>
   <translation>Weiter</translation>
  </message>
  <message>
   <location filename="progress.ui" line="90"/>
   <source>Restart</source>
   <translation>Neu beginnen</translation>
  </message>
 </context>
</TS>
