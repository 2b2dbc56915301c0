<?xml version="1.0" encoding="UTF-8"?>
<TS version="2.1" language="de-DE">
 <context>
  <name>lists</name>
  <message>
   <location filename="lists.ui" line="14"/>
   <source>Lists</source>
   <translation>Listen</translation>
  </message>
  <message>
   <location filename="lists.ui" line="20"/>
   <source>Click a title to sort, double-click a cell to edit it.</source>
   <translation>Ein Klick auf einen Titel sortiert, ein Doppelklick bearbeitet eine Zelle.</translation>
  </message>
  <message>
   <location filename="lists.ui" line="36"/>
   <source>Tree rows that can be dragged</source>
   <translation>Baumzeilen zum Ziehen</translation>
  </message>
  <message>
   <location filename="lists.ui" line="43"/>
   <source>Wrapped texts</source>
   <translation>Umbrochene Texte</translation>
  </message>
 </context>
</TS>
