<?xml version="1.0" encoding="UTF-8"?>
<TS version="2.1" language="de-DE">
 <context>
  <name>bars</name>
  <message>
   <location filename="bars.ui" line="14"/>
   <source>Bars</source>
   <translation>Leisten</translation>
  </message>
  <message>
   <location filename="bars.ui" line="22"/>
   <source>Slider</source>
   <translation>Schieberegler</translation>
  </message>
  <message>
   <location filename="bars.ui" line="42"/>
   <source>Scroll bar</source>
   <translation>Bildlaufleiste</translation>
  </message>
 </context>
</TS>
