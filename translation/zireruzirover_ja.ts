<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>mount</name>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Other Name</source>
        <translation>別名</translation>
    </message>
    <message>
        <source>Constellation</source>
        <translation>星座</translation>
    </message>
    <message>
        <source>Bayer Designation</source>
        <translation>バイエル符号</translation>
    </message>
    <message>
        <source>Separation (arcsec)</source>
        <translation>離角 (秒角)</translation>
    </message>
    <message>
        <source>Position (deg)</source>
        <translation>位置角 (度)</translation>
    </message>
    <message>
        <source>Maximum Magnitude</source>
        <translation>最大等級</translation>
    </message>
    <message>
        <source>Minimum Magnitude</source>
        <translation>最小等級</translation>
    </message>
    <message>
        <source>Period (days)</source>
        <translation>周期 (日)</translation>
    </message>
    <message>
        <source>Messier Number</source>
        <translation>メシエ番号</translation>
    </message>
    <message>
        <source>Caldwell Number</source>
        <translation>コールドウェル番号</translation>
    </message>
    <message>
        <source>NGC Number</source>
        <translation>NGC番号</translation>
    </message>
    <message>
        <source>IC Number</source>
        <translation>IC番号</translation>
    </message>
    <message>
        <source>Distance (AU)</source>
        <translation>距離 (AU)</translation>
    </message>
    <message>
        <source>Perihelion Distance (AU)</source>
        <translation>近日点距離 (AU)</translation>
    </message>
    <message>
        <source>Eccentricity</source>
        <translation>離心率</translation>
    </message>
    <message>
        <source>Mirazon Voz</source>
        <translation>Mirazon Voz</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>検索中</translation>
    </message>
    <message>
        <source>Search finished</source>
        <translation>検索完了</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>接続中</translation>
    </message>
    <message>
        <source>Cannot Connect</source>
        <translation>接続できません</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Negative response</source>
        <translation>否定応答</translation>
    </message>
    <message>
        <source>Communication error</source>
        <translation>通信エラー</translation>
    </message>
    <message>
        <source>Operation canceled</source>
        <translation>操作はキャンセルされました</translation>
    </message>
    <message>
        <source>Unexpected response</source>
        <translation>予期しない応答</translation>
    </message>
    <message>
        <source>Cannot open serial port</source>
        <translation>シリアルポートを開けません</translation>
    </message>
</context>
</TS>
