<?xml version="1.0" encoding="UTF-8"?>
<TS version="2.1" language="de-DE">
 <context>
  <name>scrolling</name>
  <message>
   <location filename="scrolling.ui" line="14"/>
   <source>Scrolling</source>
   <translation>Bildlauf</translation>
  </message>
  <message>
   <location filename="scrolling.ui" line="24"/>
   <source>Home</source>
   <translation>Privat</translation>
  </message>
  <message>
   <location filename="scrolling.ui" line="30"/>
   <source>Name</source>
   <translation>Name</translation>
  </message>
  <message>
   <location filename="scrolling.ui" line="40"/>
   <source>Street</source>
   <translation>Straße</translation>
  </message>
  <message>
   <location filename="scrolling.ui" line="50"/>
   <source>City</source>
   <translation>Ort</translation>
  </message>
  <message>
   <location filename="scrolling.ui" line="60"/>
   <source>Phone</source>
   <translation>Telefon</translation>
  </message>
  <message>
   <location filename="scrolling.ui" line="73"/>
   <source>Work</source>
   <translation>Arbeit</translation>
  </message>
  <message>
   <location filename="scrolling.ui" line="79"/>
   <source>Name</source>
   <translation>Name</translation>
  </message>
  <message>
   <location filename="scrolling.ui" line="89"/>
   <source>Street</source>
   <translation>Straße</translation>
  </message>
  <message>
   <location filename="scrolling.ui" line="99"/>
   <source>City</source>
   <translation>Ort</translation>
  </message>
  <message>
   <location filename="scrolling.ui" line="109"/>
   <source>Phone</source>
   <translation>Telefon</translation>
  </message>
  <message>
   <location filename="scrolling.ui" line="122"/>
   <source>Billing</source>
   <translation>Rechnung</translation>
  </message>
  <message>
   <location filename="scrolling.ui" line="128"/>
   <source>Name</source>
   <translation>Name</translation>
  </message>
  <message>
   <location filename="scrolling.ui" line="138"/>
   <source>Street</source>
   <translation>Straße</translation>
  </message>
  <message>
   <location filename="scrolling.ui" line="148"/>
   <source>City</source>
   <translation>Ort</translation>
  </message>
  <message>
   <location filename="scrolling.ui" line="158"/>
   <source>Phone</source>
   <translation>Telefon</translation>
  </message>
  <message>
   <location filename="scrolling.ui" line="171"/>
   <source>Delivery</source>
   <translation>Lieferung</translation>
  </message>
  <message>
   <location filename="scrolling.ui" line="177"/>
   <source>Name</source>
   <translation>Name</translation>
  </message>
  <message>
   <location filename="scrolling.ui" line="187"/>
   <source>Street</source>
   <translation>Straße</translation>
  </message>
  <message>
   <location filename="scrolling.ui" line="197"/>
   <source>City</source>
   <translation>Ort</translation>
  </message>
  <message>
   <location filename="scrolling.ui" line="207"/>
   <source>Phone</source>
   <translation>Telefon</translation>
  </message>
 </context>
</TS>
