<?xml version="1.0" encoding="UTF-8"?>
<TS version="2.1" language="de-DE">
 <context>
  <name>standard_dialogs</name>
  <message>
   <location filename="standard_dialogs.ui" line="14"/>
   <source>Standard dialogs</source>
   <translation>Standarddialoge</translation>
  </message>
  <message>
   <location filename="standard_dialogs.ui" line="22"/>
   <source>Questions</source>
   <translation>Fragen</translation>
  </message>
  <message>
   <location filename="standard_dialogs.ui" line="28"/>
   <source>Message box</source>
   <translation>Meldungsfenster</translation>
  </message>
  <message>
   <location filename="standard_dialogs.ui" line="35"/>
   <source>With a check box</source>
   <translation>Mit Kontrollkästchen</translation>
  </message>
  <message>
   <location filename="standard_dialogs.ui" line="42"/>
   <source>Colour</source>
   <translation>Farbe</translation>
  </message>
  <message>
   <location filename="standard_dialogs.ui" line="49"/>
   <source>Colour palette</source>
   <translation>Farbpalette</translation>
  </message>
  <message>
   <location filename="standard_dialogs.ui" line="69"/>
   <source>Files</source>
   <translation>Dateien</translation>
  </message>
  <message>
   <location filename="standard_dialogs.ui" line="75"/>
   <source>Open files</source>
   <translation>Dateien öffnen</translation>
  </message>
  <message>
   <location filename="standard_dialogs.ui" line="82"/>
   <source>Save a file</source>
   <translation>Datei speichern</translation>
  </message>
  <message>
   <location filename="standard_dialogs.ui" line="89"/>
   <source>Choose a folder</source>
   <translation>Ordner wählen</translation>
  </message>
  <message>
   <location filename="standard_dialogs.ui" line="96"/>
   <source>With an extra button</source>
   <translation>Mit eigener Schaltfläche</translation>
  </message>
  <message>
   <location filename="standard_dialogs.ui" line="118"/>
   <source>The answer appears here.</source>
   <translation>Die Antwort erscheint hier.</translation>
  </message>
 </context>
</TS>
