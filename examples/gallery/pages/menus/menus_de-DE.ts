<?xml version="1.0" encoding="UTF-8"?>
<TS version="2.1" language="de-DE">
 <context>
  <name>menus</name>
  <message>
   <location filename="menus.ui" line="14"/>
   <source>Menus and prompts</source>
   <translation>Menüs und Hinweise</translation>
  </message>
  <message>
   <location filename="menus.ui" line="20"/>
   <source>Right-click anywhere for the menu.</source>
   <translation>Ein Rechtsklick öffnet das Menü.</translation>
  </message>
  <message>
   <location filename="menus.ui" line="29"/>
   <source>Last choice:</source>
   <translation>Letzte Auswahl:</translation>
  </message>
  <message>
   <location filename="menus.ui" line="51"/>
   <source>Protect the document</source>
   <translation>Dokument schützen</translation>
  </message>
  <message>
   <location filename="menus.ui" line="86"/>
   <source>Actions</source>
   <translation>Aktionen</translation>
  </message>
 </context>
</TS>
