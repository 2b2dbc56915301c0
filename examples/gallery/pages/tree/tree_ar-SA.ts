<?xml version="1.0" encoding="UTF-8"?>
<TS version="2.1" language="ar-SA">
 <context>
  <name>tree</name>
  <message>
   <location filename="tree.ui" line="14"/>
   <source>Tree views</source>
   <translation>العروض الشجرية</translation>
  </message>
  <message>
   <location filename="tree.ui" line="39"/>
   <source>Drag the files about, or click a selected one to rename it.</source>
   <translation>اسحب الملفات، أو انقر على ملف محدد لتغيير اسمه.</translation>
  </message>
 </context>
</TS>
