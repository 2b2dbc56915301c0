<?xml version="1.0" encoding="UTF-8"?>
<TS version="2.1" language="ar-SA">
 <context>
  <name>lists</name>
  <message>
   <location filename="lists.ui" line="14"/>
   <source>Lists</source>
   <translation>القوائم</translation>
  </message>
  <message>
   <location filename="lists.ui" line="20"/>
   <source>Click a title to sort, double-click a cell to edit it.</source>
   <translation>انقر على عنوان للفرز، وانقر مرتين على خلية لتحريرها.</translation>
  </message>
  <message>
   <location filename="lists.ui" line="36"/>
   <source>Tree rows that can be dragged</source>
   <translation>صفوف شجرية قابلة للسحب</translation>
  </message>
  <message>
   <location filename="lists.ui" line="43"/>
   <source>Wrapped texts</source>
   <translation>نصوص ملتفة</translation>
  </message>
 </context>
</TS>
