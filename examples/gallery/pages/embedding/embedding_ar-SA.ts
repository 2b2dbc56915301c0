<?xml version="1.0" encoding="UTF-8"?>
<TS version="2.1" language="ar-SA">
 <context>
  <name>embedding</name>
  <message>
   <location filename="embedding.ui" line="14"/>
   <source>Embedded dialogs</source>
   <translation>مربعات حوار مضمّنة</translation>
  </message>
  <message>
   <location filename="embedding.ui" line="21"/>
   <source>Merged</source>
   <translation>مدمج</translation>
  </message>
  <message>
   <location filename="embedding.ui" line="29"/>
   <source>Name</source>
   <translation>الاسم</translation>
  </message>
  <message>
   <location filename="embedding.ui" line="79"/>
   <source>Hide the address</source>
   <translation>إخفاء العنوان</translation>
  </message>
  <message>
   <location filename="embedding.ui" line="86"/>
   <source>Show the address</source>
   <translation>إظهار العنوان</translation>
  </message>
 </context>
 <context>
  <name>address</name>
  <message>
   <location filename="address.ui" line="17"/>
   <source>Street</source>
   <translation>الشارع</translation>
  </message>
  <message>
   <location filename="address.ui" line="27"/>
   <source>City</source>
   <translation>المدينة</translation>
  </message>
 </context>
 <context>
  <name>contact</name>
  <message>
   <location filename="contact.ui" line="17"/>
   <source>Phone</source>
   <translation>الهاتف</translation>
  </message>
  <message>
   <location filename="contact.ui" line="27"/>
   <source>E-mail</source>
   <translation>البريد الإلكتروني</translation>
  </message>
 </context>
</TS>
