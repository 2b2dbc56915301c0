<?xml version="1.0" encoding="UTF-8"?>
<TS version="2.1" language="ar-SA">
 <context>
  <name>combo_boxes</name>
  <message>
   <location filename="combo_boxes.ui" line="14"/>
   <source>Combo boxes</source>
   <translation>مربعات التحرير والسرد</translation>
  </message>
  <message>
   <location filename="combo_boxes.ui" line="22"/>
   <source>Separators</source>
   <translation>فواصل</translation>
  </message>
  <message>
   <location filename="combo_boxes.ui" line="30"/>
   <source>Apple</source>
   <translation>تفاح</translation>
  </message>
  <message>
   <location filename="combo_boxes.ui" line="35"/>
   <source>Apricot</source>
   <translation>مشمش</translation>
  </message>
  <message>
   <location filename="combo_boxes.ui" line="40"/>
   <source>Banana</source>
   <translation>موز</translation>
  </message>
  <message>
   <location filename="combo_boxes.ui" line="45"/>
   <source>Cherry</source>
   <translation>كرز</translation>
  </message>
  <message>
   <location filename="combo_boxes.ui" line="53"/>
   <source>Pictures</source>
   <translation>صور</translation>
  </message>
  <message>
   <location filename="combo_boxes.ui" line="61"/>
   <source>Red</source>
   <translation>أحمر</translation>
  </message>
  <message>
   <location filename="combo_boxes.ui" line="66"/>
   <source>Green</source>
   <translation>أخضر</translation>
  </message>
  <message>
   <location filename="combo_boxes.ui" line="71"/>
   <source>Blue</source>
   <translation>أزرق</translation>
  </message>
  <message>
   <location filename="combo_boxes.ui" line="79"/>
   <source>Fonts</source>
   <translation>خطوط</translation>
  </message>
  <message>
   <location filename="combo_boxes.ui" line="90"/>
   <source>Completes as you type</source>
   <translation>إكمال تلقائي</translation>
  </message>
  <message>
   <location filename="combo_boxes.ui" line="101"/>
   <source>Apple</source>
   <translation>تفاح</translation>
  </message>
  <message>
   <location filename="combo_boxes.ui" line="106"/>
   <source>Apricot</source>
   <translation>مشمش</translation>
  </message>
  <message>
   <location filename="combo_boxes.ui" line="111"/>
   <source>Banana</source>
   <translation>موز</translation>
  </message>
  <message>
   <location filename="combo_boxes.ui" line="116"/>
   <source>Cherry</source>
   <translation>كرز</translation>
  </message>
  <message>
   <location filename="combo_boxes.ui" line="124"/>
   <source>Enter adds, the button removes</source>
   <translation>الإدخال يضيف والزر يزيل</translation>
  </message>
  <message>
   <location filename="combo_boxes.ui" line="132"/>
   <source>Apple</source>
   <translation>تفاح</translation>
  </message>
  <message>
   <location filename="combo_boxes.ui" line="137"/>
   <source>Apricot</source>
   <translation>مشمش</translation>
  </message>
  <message>
   <location filename="combo_boxes.ui" line="142"/>
   <source>Banana</source>
   <translation>موز</translation>
  </message>
  <message>
   <location filename="combo_boxes.ui" line="147"/>
   <source>Cherry</source>
   <translation>كرز</translation>
  </message>
  <message>
   <location filename="combo_boxes.ui" line="155"/>
   <source>Numbers up to 400</source>
   <translation>أرقام حتى 400</translation>
  </message>
  <message>
   <location filename="combo_boxes.ui" line="181"/>
   <source>Round and tall</source>
   <translation>مستدير ومرتفع</translation>
  </message>
  <message>
   <location filename="combo_boxes.ui" line="195"/>
   <source>Apple</source>
   <translation>تفاح</translation>
  </message>
  <message>
   <location filename="combo_boxes.ui" line="200"/>
   <source>Apricot</source>
   <translation>مشمش</translation>
  </message>
  <message>
   <location filename="combo_boxes.ui" line="205"/>
   <source>Banana</source>
   <translation>موز</translation>
  </message>
  <message>
   <location filename="combo_boxes.ui" line="210"/>
   <source>Cherry</source>
   <translation>كرز</translation>
  </message>
  <message>
   <location filename="combo_boxes.ui" line="218"/>
   <source>Disabled</source>
   <translation>معطّل</translation>
  </message>
  <message>
   <location filename="combo_boxes.ui" line="228"/>
   <source>Apple</source>
   <translation>تفاح</translation>
  </message>
  <message>
   <location filename="combo_boxes.ui" line="233"/>
   <source>Apricot</source>
   <translation>مشمش</translation>
  </message>
  <message>
   <location filename="combo_boxes.ui" line="238"/>
   <source>Banana</source>
   <translation>موز</translation>
  </message>
  <message>
   <location filename="combo_boxes.ui" line="243"/>
   <source>Cherry</source>
   <translation>كرز</translation>
  </message>
  <message>
   <location filename="combo_boxes.ui" line="252"/>
   <source>Apple</source>
   <translation>تفاح</translation>
  </message>
  <message>
   <location filename="combo_boxes.ui" line="257"/>
   <source>Apricot</source>
   <translation>مشمش</translation>
  </message>
  <message>
   <location filename="combo_boxes.ui" line="262"/>
   <source>Banana</source>
   <translation>موز</translation>
  </message>
  <message>
   <location filename="combo_boxes.ui" line="267"/>
   <source>Cherry</source>
   <translation>كرز</translation>
  </message>
  <message>
   <location filename="combo_boxes.ui" line="277"/>
   <source>Look in</source>
   <translation>البحث في</translation>
  </message>
 </context>
</TS>
