<?xml version="1.0" encoding="UTF-8"?>
<TS version="2.1" language="ar-SA">
 <context>
  <name>values</name>
  <message>
   <location filename="values.ui" line="14"/>
   <source>Values</source>
   <translation>القيم</translation>
  </message>
  <message>
   <location filename="values.ui" line="22"/>
   <source>Numbers</source>
   <translation>الأرقام</translation>
  </message>
  <message>
   <location filename="values.ui" line="28"/>
   <source>Copies</source>
   <translation>النسخ</translation>
  </message>
  <message>
   <location filename="values.ui" line="54"/>
   <source>Angle</source>
   <translation>الزاوية</translation>
  </message>
  <message>
   <location filename="values.ui" line="74"/>
   <source>Width</source>
   <translation>العرض</translation>
  </message>
  <message>
   <location filename="values.ui" line="91"/>
   <source>Indent</source>
   <translation>الإزاحة</translation>
  </message>
  <message>
   <location filename="values.ui" line="102"/>
   <source>Rounded</source>
   <translation>مستدير</translation>
  </message>
  <message>
   <location filename="values.ui" line="116"/>
   <source>Disabled</source>
   <translation>معطل</translation>
  </message>
  <message>
   <location filename="values.ui" line="133"/>
   <source>Dates</source>
   <translation>التواريخ</translation>
  </message>
  <message>
   <location filename="values.ui" line="139"/>
   <source>Date</source>
   <translation>التاريخ</translation>
  </message>
  <message>
   <location filename="values.ui" line="150"/>
   <source>Time</source>
   <translation>الوقت</translation>
  </message>
  <message>
   <location filename="values.ui" line="161"/>
   <source>Date and time</source>
   <translation>التاريخ والوقت</translation>
  </message>
  <message>
   <location filename="values.ui" line="172"/>
   <source>With a picture</source>
   <translation>مع صورة</translation>
  </message>
  <message>
   <location filename="values.ui" line="183"/>
   <source>Disabled</source>
   <translation>معطل</translation>
  </message>
  <message>
   <location filename="values.ui" line="201"/>
   <source>Last change:</source>
   <translation>آخر تغيير:</translation>
  </message>
 </context>
</TS>
