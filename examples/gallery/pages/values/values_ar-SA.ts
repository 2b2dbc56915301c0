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
   <location filename="values.ui" line="48"/>
   <source>Angle</source>
   <translation>الزاوية</translation>
  </message>
  <message>
   <location filename="values.ui" line="68"/>
   <source>Width</source>
   <translation>العرض</translation>
  </message>
  <message>
   <location filename="values.ui" line="85"/>
   <source>Indent</source>
   <translation>الإزاحة</translation>
  </message>
  <message>
   <location filename="values.ui" line="96"/>
   <source>Rounded</source>
   <translation>مستدير</translation>
  </message>
  <message>
   <location filename="values.ui" line="110"/>
   <source>Disabled</source>
   <translation>معطل</translation>
  </message>
  <message>
   <location filename="values.ui" line="127"/>
   <source>Dates</source>
   <translation>التواريخ</translation>
  </message>
  <message>
   <location filename="values.ui" line="133"/>
   <source>Date</source>
   <translation>التاريخ</translation>
  </message>
  <message>
   <location filename="values.ui" line="144"/>
   <source>Time</source>
   <translation>الوقت</translation>
  </message>
  <message>
   <location filename="values.ui" line="155"/>
   <source>Date and time</source>
   <translation>التاريخ والوقت</translation>
  </message>
  <message>
   <location filename="values.ui" line="166"/>
   <source>With a picture</source>
   <translation>مع صورة</translation>
  </message>
  <message>
   <location filename="values.ui" line="177"/>
   <source>Disabled</source>
   <translation>معطل</translation>
  </message>
  <message>
   <location filename="values.ui" line="195"/>
   <source>Last change:</source>
   <translation>آخر تغيير:</translation>
  </message>
 </context>
</TS>
