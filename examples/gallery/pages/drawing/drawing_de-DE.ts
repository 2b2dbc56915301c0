<?xml version="1.0" encoding="UTF-8"?>
<TS version="2.1" language="de-DE">
 <context>
  <name>drawing</name>
  <message>
   <location filename="drawing.ui" line="14"/>
   <source>Drawing</source>
   <translation>Zeichnen</translation>
  </message>
  <message>
   <location filename="drawing.ui" line="20"/>
   <source>Sign below with the mouse</source>
   <translation>Unterschreiben Sie unten mit der Maus</translation>
  </message>
  <message>
   <location filename="drawing.ui" line="40"/>
   <source>Signature</source>
   <translation>Unterschrift</translation>
  </message>
  <message>
   <location filename="drawing.ui" line="62"/>
   <source>Blue ink</source>
   <translation>Blaue Tinte</translation>
  </message>
  <message>
   <location filename="drawing.ui" line="69"/>
   <source>Red ink</source>
   <translation>Rote Tinte</translation>
  </message>
  <message>
   <location filename="drawing.ui" line="83"/>
   <source>Clear</source>
   <translation>Löschen</translation>
  </message>
 </context>
</TS>
