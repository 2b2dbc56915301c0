<?xml version="1.0" encoding="UTF-8"?>
<TS version="2.1" language="ar-SA">
 <context>
  <name>dialog</name>
  <message>
   <location filename="dialog.ui" line="14"/>
   <source>Dialog and button boxes</source>
   <translation>مربع الحوار وصناديق الأزرار</translation>
  </message>
  <message>
   <location filename="dialog.ui" line="24"/>
   <source>Frame</source>
   <translation>الإطار</translation>
  </message>
  <message>
   <location filename="dialog.ui" line="30"/>
   <source>Light</source>
   <translation>فاتح</translation>
  </message>
  <message>
   <location filename="dialog.ui" line="37"/>
   <source>Dark</source>
   <translation>داكن</translation>
  </message>
  <message>
   <location filename="dialog.ui" line="49"/>
   <source>Last pressed:</source>
   <translation>آخر زر مضغوط:</translation>
  </message>
 </context>
</TS>
