<?xml version="1.0" encoding="UTF-8"?>
<TS version="2.1" language="ar-SA">
 <context>
  <name>buttons</name>
  <message>
   <location filename="buttons.ui" line="14"/>
   <source>Buttons</source>
   <translation>الأزرار</translation>
  </message>
  <message>
   <location filename="buttons.ui" line="20"/>
   <source>Push buttons</source>
   <translation>أزرار الضغط</translation>
  </message>
  <message>
   <location filename="buttons.ui" line="26"/>
   <source>&amp;Plain</source>
   <translation>عادي</translation>
  </message>
  <message>
   <location filename="buttons.ui" line="33"/>
   <source>Disabled</source>
   <translation>معطّل</translation>
  </message>
  <message>
   <location filename="buttons.ui" line="40"/>
   <source>Toggle</source>
   <translation>تبديل</translation>
  </message>
  <message>
   <location filename="buttons.ui" line="47"/>
   <source>Coloured</source>
   <translation>ملوّن</translation>
  </message>
  <message>
   <location filename="buttons.ui" line="54"/>
   <source>Rounded</source>
   <translation>مستدير</translation>
  </message>
  <message>
   <location filename="buttons.ui" line="61"/>
   <source>Add</source>
   <translation>إضافة</translation>
  </message>
  <message>
   <location filename="buttons.ui" line="68"/>
   <source>Text only</source>
   <translation>نص فقط</translation>
  </message>
  <message>
   <location filename="buttons.ui" line="75"/>
   <source>Link</source>
   <translation>رابط</translation>
  </message>
  <message>
   <location filename="buttons.ui" line="82"/>
   <source>Play</source>
   <translation>تشغيل</translation>
  </message>
  <message>
   <location filename="buttons.ui" line="89"/>
   <source>Play</source>
   <translation>تشغيل</translation>
  </message>
  <message>
   <location filename="buttons.ui" line="96"/>
   <source>Raised</source>
   <translation>بارز</translation>
  </message>
  <message>
   <location filename="buttons.ui" line="110"/>
   <source>Play</source>
   <translation>تشغيل</translation>
  </message>
  <message>
   <location filename="buttons.ui" line="117"/>
   <source>Play</source>
   <translation>تشغيل</translation>
  </message>
  <message>
   <location filename="buttons.ui" line="130"/>
   <source>Menu</source>
   <translation>قائمة</translation>
  </message>
  <message>
   <location filename="buttons.ui" line="143"/>
   <source>Play</source>
   <translation>تشغيل</translation>
  </message>
  <message>
   <location filename="buttons.ui" line="155"/>
   <source>Check boxes</source>
   <translation>خانات الاختيار</translation>
  </message>
  <message>
   <location filename="buttons.ui" line="161"/>
   <source>Two states</source>
   <translation>حالتان</translation>
  </message>
  <message>
   <location filename="buttons.ui" line="168"/>
   <source>Three states</source>
   <translation>ثلاث حالات</translation>
  </message>
  <message>
   <location filename="buttons.ui" line="175"/>
   <source>Own colours</source>
   <translation>ألوان خاصة</translation>
  </message>
  <message>
   <location filename="buttons.ui" line="182"/>
   <source>Disabled</source>
   <translation>معطّل</translation>
  </message>
  <message>
   <location filename="buttons.ui" line="192"/>
   <source>Radio buttons</source>
   <translation>أزرار الخيارات</translation>
  </message>
  <message>
   <location filename="buttons.ui" line="198"/>
   <source>Small</source>
   <translation>صغير</translation>
  </message>
  <message>
   <location filename="buttons.ui" line="205"/>
   <source>Large</source>
   <translation>كبير</translation>
  </message>
  <message>
   <location filename="buttons.ui" line="212"/>
   <source>Play</source>
   <translation>تشغيل</translation>
  </message>
  <message>
   <location filename="buttons.ui" line="219"/>
   <source>Disabled</source>
   <translation>معطّل</translation>
  </message>
  <message>
   <location filename="buttons.ui" line="231"/>
   <source>Click a button.</source>
   <translation>انقر على زر.</translation>
  </message>
 </context>
</TS>
