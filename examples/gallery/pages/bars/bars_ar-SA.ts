<?xml version="1.0" encoding="UTF-8"?>
<TS version="2.1" language="ar-SA">
 <context>
  <name>bars</name>
  <message>
   <location filename="bars.ui" line="14"/>
   <source>Bars</source>
   <translation>الأشرطة</translation>
  </message>
  <message>
   <location filename="bars.ui" line="22"/>
   <source>Slider</source>
   <translation>شريط التمرير المنزلق</translation>
  </message>
  <message>
   <location filename="bars.ui" line="42"/>
   <source>Scroll bar</source>
   <translation>شريط التمرير</translation>
  </message>
 </context>
</TS>
