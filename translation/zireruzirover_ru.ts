<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>mount</name>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Other Name</source>
        <translation>Другое название</translation>
    </message>
    <message>
        <source>Constellation</source>
        <translation>Созвездие</translation>
    </message>
    <message>
        <source>Bayer Designation</source>
        <translation>Обозначение Байера</translation>
    </message>
    <message>
        <source>Separation (arcsec)</source>
        <translation>Расстояние (угл. с)</translation>
    </message>
    <message>
        <source>Position (deg)</source>
        <translation>Позиционный угол (град.)</translation>
    </message>
    <message>
        <source>Maximum Magnitude</source>
        <translation>Макс. звёздная величина</translation>
    </message>
    <message>
        <source>Minimum Magnitude</source>
        <translation>Мин. звёздная величина</translation>
    </message>
    <message>
        <source>Period (days)</source>
        <translation>Период (сут)</translation>
    </message>
    <message>
        <source>Messier Number</source>
        <translation>Номер по Мессье</translation>
    </message>
    <message>
        <source>Caldwell Number</source>
        <translation>Номер по Колдуэллу</translation>
    </message>
    <message>
        <source>NGC Number</source>
        <translation>Номер NGC</translation>
    </message>
    <message>
        <source>IC Number</source>
        <translation>Номер IC</translation>
    </message>
    <message>
        <source>Distance (AU)</source>
        <translation>Расстояние (а. е.)</translation>
    </message>
    <message>
        <source>Perihelion Distance (AU)</source>
        <translation>Перигелийное расстояние (а. е.)</translation>
    </message>
    <message>
        <source>Eccentricity</source>
        <translation>Эксцентриситет</translation>
    </message>
    <message>
        <source>Mirazon Voz</source>
        <translation>Mirazon Voz</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Search finished</source>
        <translation>Поиск завершён</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Подключение</translation>
    </message>
    <message>
        <source>Cannot Connect</source>
        <translation>Не удаётся подключиться</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Успешно</translation>
    </message>
    <message>
        <source>Negative response</source>
        <translation>Отрицательный ответ</translation>
    </message>
    <message>
        <source>Communication error</source>
        <translation>Ошибка связи</translation>
    </message>
    <message>
        <source>Operation canceled</source>
        <translation>Операция отменена</translation>
    </message>
    <message>
        <source>Unexpected response</source>
        <translation>Неожиданный ответ</translation>
    </message>
    <message>
        <source>Cannot open serial port</source>
        <translation>Не удаётся открыть последовательный порт</translation>
    </message>
</context>
</TS>
