<?xml version="1.0" encoding="UTF-8"?>
<TS version="2.1" language="ar-SA">
 <context>
  <name>scrolling</name>
  <message>
   <location filename="scrolling.ui" line="14"/>
   <source>Scrolling</source>
   <translation>التمرير</translation>
  </message>
  <message>
   <location filename="scrolling.ui" line="24"/>
   <source>Home</source>
   <translation>المنزل</translation>
  </message>
  <message>
   <location filename="scrolling.ui" line="30"/>
   <source>Name</source>
   <translation>الاسم</translation>
  </message>
  <message>
   <location filename="scrolling.ui" line="40"/>
   <source>Street</source>
   <translation>الشارع</translation>
  </message>
  <message>
   <location filename="scrolling.ui" line="50"/>
   <source>City</source>
   <translation>المدينة</translation>
  </message>
  <message>
   <location filename="scrolling.ui" line="60"/>
   <source>Phone</source>
   <translation>الهاتف</translation>
  </message>
  <message>
   <location filename="scrolling.ui" line="73"/>
   <source>Work</source>
   <translation>العمل</translation>
  </message>
  <message>
   <location filename="scrolling.ui" line="79"/>
   <source>Name</source>
   <translation>الاسم</translation>
  </message>
  <message>
   <location filename="scrolling.ui" line="89"/>
   <source>Street</source>
   <translation>الشارع</translation>
  </message>
  <message>
   <location filename="scrolling.ui" line="99"/>
   <source>City</source>
   <translation>المدينة</translation>
  </message>
  <message>
   <location filename="scrolling.ui" line="109"/>
   <source>Phone</source>
   <translation>الهاتف</translation>
  </message>
  <message>
   <location filename="scrolling.ui" line="122"/>
   <source>Billing</source>
   <translation>الفوترة</translation>
  </message>
  <message>
   <location filename="scrolling.ui" line="128"/>
   <source>Name</source>
   <translation>الاسم</translation>
  </message>
  <message>
   <location filename="scrolling.ui" line="138"/>
   <source>Street</source>
   <translation>الشارع</translation>
  </message>
  <message>
   <location filename="scrolling.ui" line="148"/>
   <source>City</source>
   <translation>المدينة</translation>
  </message>
  <message>
   <location filename="scrolling.ui" line="158"/>
   <source>Phone</source>
   <translation>الهاتف</translation>
  </message>
  <message>
   <location filename="scrolling.ui" line="171"/>
   <source>Delivery</source>
   <translation>التسليم</translation>
  </message>
  <message>
   <location filename="scrolling.ui" line="177"/>
   <source>Name</source>
   <translation>الاسم</translation>
  </message>
  <message>
   <location filename="scrolling.ui" line="187"/>
   <source>Street</source>
   <translation>الشارع</translation>
  </message>
  <message>
   <location filename="scrolling.ui" line="197"/>
   <source>City</source>
   <translation>المدينة</translation>
  </message>
  <message>
   <location filename="scrolling.ui" line="207"/>
   <source>Phone</source>
   <translation>الهاتف</translation>
  </message>
 </context>
</TS>
