<?xml version="1.0" encoding="UTF-8"?>
<TS version="2.1" language="ar-SA">
 <context>
  <name>labels</name>
  <message>
   <location filename="labels.ui" line="14"/>
   <source>Labels and links</source>
   <translation>التسميات والروابط</translation>
  </message>
  <message>
   <location filename="labels.ui" line="22"/>
   <source>Left</source>
   <translation>البداية</translation>
  </message>
  <message>
   <location filename="labels.ui" line="29"/>
   <source>Centred</source>
   <translation>الوسط</translation>
  </message>
  <message>
   <location filename="labels.ui" line="39"/>
   <source>Right</source>
   <translation>النهاية</translation>
  </message>
  <message>
   <location filename="labels.ui" line="53"/>
   <source>Bold</source>
   <translation>عريض</translation>
  </message>
  <message>
   <location filename="labels.ui" line="60"/>
   <source>Coloured, with a tip</source>
   <translation>ملون مع تلميح</translation>
  </message>
  <message>
   <location filename="labels.ui" line="70"/>
   <source>Disabled</source>
   <translation>معطل</translation>
  </message>
  <message>
   <location filename="labels.ui" line="82"/>
   <source>A long text wraps at word boundaries, and the label grows as high as its lines need.</source>
   <translation>يلتف النص الطويل عند حدود الكلمات، ويزداد ارتفاع التسمية بقدر ما تحتاج إليه أسطرها.</translation>
  </message>
  <message>
   <location filename="labels.ui" line="92"/>
   <source>Lines can stand further apart than usual, here by half their height, and wrap all the same.</source>
   <translation>يمكن أن تتباعد الأسطر أكثر من المعتاد، هنا بمقدار نصف ارتفاعها، وتلتف مع ذلك كما هي.</translation>
  </message>
  <message>
   <location filename="labels.ui" line="111"/>
   <source>A long text wraps at word boundaries, and the label grows as high as its lines need.</source>
   <translation>يلتف النص الطويل عند حدود الكلمات، ويزداد ارتفاع التسمية بقدر ما تحتاج إليه أسطرها.</translation>
  </message>
  <message>
   <location filename="labels.ui" line="137"/>
   <source>Play</source>
   <translation>تشغيل</translation>
  </message>
  <message>
   <location filename="labels.ui" line="144"/>
   <source>Stop</source>
   <translation>إيقاف</translation>
  </message>
  <message>
   <location filename="labels.ui" line="187"/>
   <source>Click a link.</source>
   <translation>انقر على رابط.</translation>
  </message>
 </context>
</TS>
