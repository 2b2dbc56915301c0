<?xml version="1.0" encoding="UTF-8"?>
<TS version="2.1" language="ar-SA">
 <context>
  <name>drawing</name>
  <message>
   <location filename="drawing.ui" line="14"/>
   <source>Drawing</source>
   <translation>الرسم</translation>
  </message>
  <message>
   <location filename="drawing.ui" line="20"/>
   <source>Sign below with the mouse</source>
   <translation>وقّع أدناه بالفأرة</translation>
  </message>
  <message>
   <location filename="drawing.ui" line="40"/>
   <source>Signature</source>
   <translation>التوقيع</translation>
  </message>
  <message>
   <location filename="drawing.ui" line="62"/>
   <source>Blue ink</source>
   <translation>حبر أزرق</translation>
  </message>
  <message>
   <location filename="drawing.ui" line="69"/>
   <source>Red ink</source>
   <translation>حبر أحمر</translation>
  </message>
  <message>
   <location filename="drawing.ui" line="83"/>
   <source>Clear</source>
   <translation>مسح</translation>
  </message>
 </context>
</TS>
