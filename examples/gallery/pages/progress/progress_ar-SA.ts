<?xml version="1.0" encoding="UTF-8"?>
<TS version="2.1" language="ar-SA">
 <context>
  <name>progress</name>
  <message>
   <location filename="progress.ui" line="14"/>
   <source>Progress</source>
   <translation>التقدم</translation>
  </message>
  <message>
   <location filename="progress.ui" line="22"/>
   <source>Copying files</source>
   <translation>جارٍ نسخ الملفات</translation>
  </message>
  <message>
   <location filename="progress.ui" line="83"/>
   <source>Advance</source>
   <translation>تقدّم</translation>
  </message>
  <message>
   <location filename="progress.ui" line="90"/>
   <source>Restart</source>
   <translation>إعادة البدء</translation>
  </message>
 </context>
</TS>
