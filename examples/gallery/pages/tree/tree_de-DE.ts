<?xml version="1.0" encoding="UTF-8"?>
<TS version="2.1" language="de-DE">
 <context>
  <name>tree</name>
  <message>
   <location filename="tree.ui" line="14"/>
   <source>Tree views</source>
   <translation>Baumansichten</translation>
  </message>
  <message>
   <location filename="tree.ui" line="39"/>
   <source>Drag the files about, or click a selected one to rename it.</source>
   <translation>Dateien lassen sich ziehen; ein Klick auf eine markierte benennt sie um.</translation>
  </message>
 </context>
</TS>
