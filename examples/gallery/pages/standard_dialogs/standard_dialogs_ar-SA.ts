<?xml version="1.0" encoding="UTF-8"?>
<TS version="2.1" language="ar-SA">
 <context>
  <name>standard_dialogs</name>
  <message>
   <location filename="standard_dialogs.ui" line="14"/>
   <source>Standard dialogs</source>
   <translation>مربعات الحوار القياسية</translation>
  </message>
  <message>
   <location filename="standard_dialogs.ui" line="22"/>
   <source>Questions</source>
   <translation>أسئلة</translation>
  </message>
  <message>
   <location filename="standard_dialogs.ui" line="28"/>
   <source>Message box</source>
   <translation>مربع رسالة</translation>
  </message>
  <message>
   <location filename="standard_dialogs.ui" line="35"/>
   <source>With a check box</source>
   <translation>مع خانة اختيار</translation>
  </message>
  <message>
   <location filename="standard_dialogs.ui" line="42"/>
   <source>Colour</source>
   <translation>اللون</translation>
  </message>
  <message>
   <location filename="standard_dialogs.ui" line="49"/>
   <source>Colour palette</source>
   <translation>لوحة الألوان</translation>
  </message>
  <message>
   <location filename="standard_dialogs.ui" line="69"/>
   <source>Files</source>
   <translation>الملفات</translation>
  </message>
  <message>
   <location filename="standard_dialogs.ui" line="75"/>
   <source>Open files</source>
   <translation>فتح ملفات</translation>
  </message>
  <message>
   <location filename="standard_dialogs.ui" line="82"/>
   <source>Save a file</source>
   <translation>حفظ ملف</translation>
  </message>
  <message>
   <location filename="standard_dialogs.ui" line="89"/>
   <source>Choose a folder</source>
   <translation>اختيار مجلد</translation>
  </message>
  <message>
   <location filename="standard_dialogs.ui" line="96"/>
   <source>With an extra button</source>
   <translation>مع زر إضافي</translation>
  </message>
  <message>
   <location filename="standard_dialogs.ui" line="118"/>
   <source>The answer appears here.</source>
   <translation>تظهر الإجابة هنا.</translation>
  </message>
 </context>
</TS>
