<?xml version="1.0" encoding="UTF-8"?>
<TS version="2.1" language="de-DE">
 <context>
  <name>containers</name>
  <message>
   <location filename="containers.ui" line="14"/>
   <source>Containers</source>
   <translation>Container</translation>
  </message>
  <message>
   <location filename="containers.ui" line="21"/>
   <source>Splitter</source>
   <translation>Teiler</translation>
  </message>
  <message>
   <location filename="containers.ui" line="31"/>
   <source>Drag the bar to share the room between the two panes.</source>
   <translation>Ziehen Sie den Balken, um den Platz zwischen beiden Bereichen aufzuteilen.</translation>
  </message>
  <message>
   <location filename="containers.ui" line="55"/>
   <source>Options</source>
   <translation>Optionen</translation>
  </message>
  <message>
   <location filename="containers.ui" line="61"/>
   <source>Resize while dragging</source>
   <translation>Beim Ziehen anpassen</translation>
  </message>
  <message>
   <location filename="containers.ui" line="86"/>
   <source>Stacked pages</source>
   <translation>Gestapelte Seiten</translation>
  </message>
  <message>
   <location filename="containers.ui" line="96"/>
   <source>The first page</source>
   <translation>Die erste Seite</translation>
  </message>
  <message>
   <location filename="containers.ui" line="120"/>
   <source>The second page</source>
   <translation>Die zweite Seite</translation>
  </message>
  <message>
   <location filename="containers.ui" line="163"/>
   <source>Turn the page</source>
   <translation>Umblättern</translation>
  </message>
  <message>
   <location filename="containers.ui" line="173"/>
   <source>Grid</source>
   <translation>Raster</translation>
  </message>
  <message>
   <location filename="containers.ui" line="179"/>
   <source>Two columns</source>
   <translation>Zwei Spalten</translation>
  </message>
  <message>
   <location filename="containers.ui" line="186"/>
   <source>Hide the neighbour</source>
   <translation>Nachbarn ausblenden</translation>
  </message>
  <message>
   <location filename="containers.ui" line="193"/>
   <source>Neighbour</source>
   <translation>Nachbar</translation>
  </message>
 </context>
</TS>
