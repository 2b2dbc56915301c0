<?xml version="1.0" encoding="UTF-8"?>
<TS version="2.1" language="de-DE">
 <context>
  <name>embedding</name>
  <message>
   <location filename="embedding.ui" line="14"/>
   <source>Embedded dialogs</source>
   <translation>Eingebettete Dialoge</translation>
  </message>
  <message>
   <location filename="embedding.ui" line="21"/>
   <source>Merged</source>
   <translation>Eingefügt</translation>
  </message>
  <message>
   <location filename="embedding.ui" line="29"/>
   <source>Name</source>
   <translation>Name</translation>
  </message>
  <message>
   <location filename="embedding.ui" line="79"/>
   <source>Hide the address</source>
   <translation>Adresse verbergen</translation>
  </message>
  <message>
   <location filename="embedding.ui" line="86"/>
   <source>Show the address</source>
   <translation>Adresse zeigen</translation>
  </message>
 </context>
 <context>
  <name>address</name>
  <message>
   <location filename="address.ui" line="17"/>
   <source>Street</source>
   <translation>Straße</translation>
  </message>
  <message>
   <location filename="address.ui" line="27"/>
   <source>City</source>
   <translation>Ort</translation>
  </message>
 </context>
 <context>
  <name>contact</name>
  <message>
   <location filename="contact.ui" line="17"/>
   <source>Phone</source>
   <translation>Telefon</translation>
  </message>
  <message>
   <location filename="contact.ui" line="27"/>
   <source>E-mail</source>
   <translation>E-Mail</translation>
  </message>
 </context>
</TS>
