<?xml version="1.0" encoding="UTF-8"?>
<TS version="2.1" language="ar-SA">
 <context>
  <name>launcher</name>
  <message>
   <location filename="launcher.ui" line="14"/>
   <source>TeskLib gallery</source>
   <translation>معرض TeskLib</translation>
  </message>
  <message>
   <location filename="launcher.ui" line="20"/>
   <source>Skin</source>
   <translation>المظهر</translation>
  </message>
  <message>
   <location filename="launcher.ui" line="26"/>
   <source>Light</source>
   <translation>فاتح</translation>
  </message>
  <message>
   <location filename="launcher.ui" line="33"/>
   <source>Dark</source>
   <translation>داكن</translation>
  </message>
  <message>
   <location filename="launcher.ui" line="40"/>
   <source>Colour map</source>
   <translation>خريطة الألوان</translation>
  </message>
  <message>
   <location filename="launcher.ui" line="47"/>
   <source>High contrast</source>
   <translation>تباين عالٍ</translation>
  </message>
  <message>
   <location filename="launcher.ui" line="54"/>
   <source>Custom</source>
   <translation>مخصص</translation>
  </message>
  <message>
   <location filename="launcher.ui" line="77"/>
   <source>Pages</source>
   <translation>الصفحات</translation>
  </message>
 </context>
</TS>
