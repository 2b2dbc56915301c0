<?xml version="1.0" encoding="UTF-8"?>
<TS version="2.1" language="de-DE">
 <context>
  <name>labels</name>
  <message>
   <location filename="labels.ui" line="14"/>
   <source>Labels and links</source>
   <translation>Beschriftungen und Links</translation>
  </message>
  <message>
   <location filename="labels.ui" line="22"/>
   <source>Left</source>
   <translation>Links</translation>
  </message>
  <message>
   <location filename="labels.ui" line="29"/>
   <source>Centred</source>
   <translation>Mittig</translation>
  </message>
  <message>
   <location filename="labels.ui" line="39"/>
   <source>Right</source>
   <translation>Rechts</translation>
  </message>
  <message>
   <location filename="labels.ui" line="53"/>
   <source>Bold</source>
   <translation>Fett</translation>
  </message>
  <message>
   <location filename="labels.ui" line="60"/>
   <source>Coloured, with a tip</source>
   <translation>Farbig, mit Hinweis</translation>
  </message>
  <message>
   <location filename="labels.ui" line="70"/>
   <source>Disabled</source>
   <translation>Gesperrt</translation>
  </message>
  <message>
   <location filename="labels.ui" line="82"/>
   <source>A long text wraps at word boundaries, and the label grows as high as its lines need.</source>
   <translation>Ein langer Text bricht an Wortgrenzen um, und das Feld wird so hoch, wie seine Zeilen es brauchen.</translation>
  </message>
  <message>
   <location filename="labels.ui" line="92"/>
   <source>Lines can stand further apart than usual, here by half their height, and wrap all the same.</source>
   <translation>Zeilen können weiter auseinander stehen, hier um ihre halbe Höhe, und brechen trotzdem um.</translation>
  </message>
  <message>
   <location filename="labels.ui" line="111"/>
   <source>A long text wraps at word boundaries, and the label grows as high as its lines need.</source>
   <translation>Ein langer Text bricht an Wortgrenzen um, und das Feld wird so hoch, wie seine Zeilen es brauchen.</translation>
  </message>
  <message>
   <location filename="labels.ui" line="137"/>
   <source>Play</source>
   <translation>Abspielen</translation>
  </message>
  <message>
   <location filename="labels.ui" line="144"/>
   <source>Stop</source>
   <translation>Anhalten</translation>
  </message>
  <message>
   <location filename="labels.ui" line="187"/>
   <source>Click a link.</source>
   <translation>Klicken Sie auf einen Link.</translation>
  </message>
 </context>
</TS>
