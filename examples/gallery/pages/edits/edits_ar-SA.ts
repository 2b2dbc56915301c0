<?xml version="1.0" encoding="UTF-8"?>
<TS version="2.1" language="ar-SA">
 <context>
  <name>edits</name>
  <message>
   <location filename="edits.ui" line="14"/>
   <source>Text fields</source>
   <translation>حقول النص</translation>
  </message>
  <message>
   <location filename="edits.ui" line="24"/>
   <source>Placeholder</source>
   <translation>نص بديل</translation>
  </message>
  <message>
   <location filename="edits.ui" line="35"/>
   <source>Password</source>
   <translation>كلمة المرور</translation>
  </message>
  <message>
   <location filename="edits.ui" line="49"/>
   <source>Weight, 0 to 500</source>
   <translation>الوزن من 0 إلى 500</translation>
  </message>
  <message>
   <location filename="edits.ui" line="60"/>
   <source>Suggestions</source>
   <translation>اقتراحات</translation>
  </message>
  <message>
   <location filename="edits.ui" line="71"/>
   <source>Round and clearable</source>
   <translation>مستدير وقابل للمسح</translation>
  </message>
  <message>
   <location filename="edits.ui" line="82"/>
   <source>Path</source>
   <translation>المسار</translation>
  </message>
  <message>
   <location filename="edits.ui" line="93"/>
   <source>Centred, read-only</source>
   <translation>في الوسط، للقراءة فقط</translation>
  </message>
  <message>
   <location filename="edits.ui" line="110"/>
   <source>Disabled</source>
   <translation>معطل</translation>
  </message>
  <message>
   <location filename="edits.ui" line="121"/>
   <source>No frame</source>
   <translation>بدون إطار</translation>
  </message>
 </context>
</TS>
