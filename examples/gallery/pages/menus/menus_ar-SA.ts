<?xml version="1.0" encoding="UTF-8"?>
<TS version="2.1" language="ar-SA">
 <context>
  <name>menus</name>
  <message>
   <location filename="menus.ui" line="14"/>
   <source>Menus and prompts</source>
   <translation>القوائم والتلميحات</translation>
  </message>
  <message>
   <location filename="menus.ui" line="20"/>
   <source>Right-click anywhere for the menu.</source>
   <translation>انقر بزر الفأرة الأيمن لفتح القائمة.</translation>
  </message>
  <message>
   <location filename="menus.ui" line="29"/>
   <source>Last choice:</source>
   <translation>الاختيار الأخير:</translation>
  </message>
  <message>
   <location filename="menus.ui" line="51"/>
   <source>Protect the document</source>
   <translation>حماية المستند</translation>
  </message>
  <message>
   <location filename="menus.ui" line="86"/>
   <source>Actions</source>
   <translation>الإجراءات</translation>
  </message>
 </context>
</TS>
