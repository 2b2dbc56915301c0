<?xml version="1.0" encoding="UTF-8"?>
<TS version="2.1" language="ar-SA">
 <context>
  <name>containers</name>
  <message>
   <location filename="containers.ui" line="14"/>
   <source>Containers</source>
   <translation>الحاويات</translation>
  </message>
  <message>
   <location filename="containers.ui" line="21"/>
   <source>Splitter</source>
   <translation>المقسّم</translation>
  </message>
  <message>
   <location filename="containers.ui" line="31"/>
   <source>Drag the bar to share the room between the two panes.</source>
   <translation>اسحب الشريط لتوزيع المساحة بين الجزأين.</translation>
  </message>
  <message>
   <location filename="containers.ui" line="55"/>
   <source>Options</source>
   <translation>خيارات</translation>
  </message>
  <message>
   <location filename="containers.ui" line="61"/>
   <source>Resize while dragging</source>
   <translation>تغيير الحجم أثناء السحب</translation>
  </message>
  <message>
   <location filename="containers.ui" line="86"/>
   <source>Stacked pages</source>
   <translation>صفحات متراكبة</translation>
  </message>
  <message>
   <location filename="containers.ui" line="96"/>
   <source>The first page</source>
   <translation>الصفحة الأولى</translation>
  </message>
  <message>
   <location filename="containers.ui" line="120"/>
   <source>The second page</source>
   <translation>الصفحة الثانية</translation>
  </message>
  <message>
   <location filename="containers.ui" line="163"/>
   <source>Turn the page</source>
   <translation>اقلب الصفحة</translation>
  </message>
  <message>
   <location filename="containers.ui" line="173"/>
   <source>Grid</source>
   <translation>شبكة</translation>
  </message>
  <message>
   <location filename="containers.ui" line="179"/>
   <source>Two columns</source>
   <translation>عمودان</translation>
  </message>
  <message>
   <location filename="containers.ui" line="186"/>
   <source>Hide the neighbour</source>
   <translation>إخفاء المجاور</translation>
  </message>
  <message>
   <location filename="containers.ui" line="193"/>
   <source>Neighbour</source>
   <translation>المجاور</translation>
  </message>
 </context>
</TS>
