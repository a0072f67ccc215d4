<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>AdvancedMenu</name>
    <message>
        <source>Polar Scope</source>
        <translation>Полярный искатель</translation>
    </message>
    <message>
        <source>Polar Alignment</source>
        <translation>Выставка на полюс</translation>
    </message>
    <message>
        <source>Auto Home</source>
        <translation>Автопоиск исходной позиции</translation>
    </message>
    <message>
        <source>PPEC</source>
        <translation>PPEC</translation>
    </message>
    <message>
        <source>Camera Control</source>
        <translation>Управление камерой</translation>
    </message>
</context>
<context>
    <name>AdvancedPage</name>
    <message>
        <source>Tuning Resolution</source>
        <translation>Шаг подстройки</translation>
    </message>
    <message>
        <source>ppm</source>
        <translation>ppm</translation>
    </message>
    <message>
        <source>0.125x Sidereal</source>
        <translation>0,125× звёздной</translation>
    </message>
    <message>
        <source>0.25x Sidereal</source>
        <translation>0,25× звёздной</translation>
    </message>
    <message>
        <source>0.5x Sidereal</source>
        <translation>0,5× звёздной</translation>
    </message>
    <message>
        <source>0.75x Sidereal</source>
        <translation>0,75× звёздной</translation>
    </message>
    <message>
        <source>Sidereal</source>
        <translation>Звёздная</translation>
    </message>
    <message>
        <source>Auxiliary Encoder</source>
        <translation>Дополнительный энкодер</translation>
    </message>
    <message>
        <source>Guiding Rate R.A./Az</source>
        <translation>Скорость гидирования П.в./Аз.</translation>
    </message>
    <message>
        <source>Guiding Rate Dec/Alt</source>
        <translation>Скорость гидирования Скл./Выс.</translation>
    </message>
    <message>
        <source>Flipping Mode</source>
        <translation>Режим перекладки</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>No (Once)</source>
        <translation>Нет (однократно)</translation>
    </message>
    <message>
        <source>Forced (Once)</source>
        <translation>Принудительно (однократно)</translation>
    </message>
    <message>
        <source>Trail Points Meridian Flip</source>
        <translation>Перекладка для точек траектории</translation>
    </message>
    <message>
        <source>Threshold (Deg)</source>
        <translation>Порог (град.)</translation>
    </message>
    <message>
        <source>Enter a whole number of degrees from 0 to 90</source>
        <translation>Введите целое число градусов от 0 до 90</translation>
    </message>
    <message>
        <source>Observe Sun</source>
        <translation>Наблюдение Солнца</translation>
    </message>
    <message>
        <source>Alignment Compensation</source>
        <translation>Компенсация выравнивания</translation>
    </message>
    <message>
        <source>Speed Compensation (±ppm)</source>
        <translation>Коррекция скорости (±ppm)</translation>
    </message>
    <message>
        <source>Enter a whole number of ppm from -9999 to 9999</source>
        <translation>Введите целое число ppm от -9999 до 9999</translation>
    </message>
</context>
<context>
    <name>AlignCompensationPage</name>
    <message>
        <source>Enter arc-minutes from -18000.0 to 18000.0</source>
        <translation>Введите угловые минуты от -18000.0 до 18000.0</translation>
    </message>
    <message>
        <source>ID (arcmin)</source>
        <translation>ID (угл. мин)</translation>
    </message>
    <message>
        <source>CH (arcmin)</source>
        <translation>CH (угл. мин)</translation>
    </message>
    <message>
        <source>NP (arcmin)</source>
        <translation>NP (угл. мин)</translation>
    </message>
    <message>
        <source>Mel (arcmin)</source>
        <translation>Mel (угл. мин)</translation>
    </message>
    <message>
        <source>Maz (arcmin)</source>
        <translation>Maz (угл. мин)</translation>
    </message>
    <message>
        <source>Tilt (arcmin)</source>
        <translation>Наклон (угл. мин)</translation>
    </message>
</context>
<context>
    <name>AlignSelectionPage</name>
    <message>
        <source>Begin Alignment</source>
        <translation>Начать выравнивание</translation>
    </message>
</context>
<context>
    <name>AlignmentMenu</name>
    <message>
        <source>1-Star Alignment</source>
        <translation>Выравнивание по 1 звезде</translation>
    </message>
    <message>
        <source>Brightest Star Alignment</source>
        <translation>Выравнивание по ярчайшей звезде</translation>
    </message>
    <message>
        <source>North-Level Alignment</source>
        <translation>Выравнивание по северу и уровню</translation>
    </message>
    <message>
        <source>2-Star Alignment</source>
        <translation>Выравнивание по 2 звёздам</translation>
    </message>
    <message>
        <source>3-Star Alignment</source>
        <translation>Выравнивание по 3 звёздам</translation>
    </message>
    <message>
        <source>Sync Samples</source>
        <translation>Точки синхронизации</translation>
    </message>
    <message>
        <source>Reset Alignment</source>
        <translation>Сбросить выравнивание</translation>
    </message>
    <message>
        <source>Mount</source>
        <translation>Монтировка</translation>
    </message>
    <message>
        <source>Are you sure you want to reset alignment?</source>
        <translation>Вы уверены, что хотите сбросить выравнивание?</translation>
    </message>
</context>
<context>
    <name>AltitudeLimitPage</name>
    <message>
        <source>Upper Go To Limit</source>
        <translation>Верхний предел наведения</translation>
    </message>
    <message>
        <source>Lower Go To Limit</source>
        <translation>Нижний предел наведения</translation>
    </message>
    <message>
        <source>Catalog Filter</source>
        <translation>Фильтр каталога</translation>
    </message>
    <message>
        <source>Enable Catalog Filter to filter out objects below Lower Go To Limit from catalog.</source>
        <translation>Включите фильтр каталога, чтобы скрыть в каталоге объекты ниже нижнего предела наведения.</translation>
    </message>
</context>
<context>
    <name>AutoHomePage</name>
    <message>
        <source>Dec Offset (Deg)</source>
        <translation>Смещение по склонению (град.)</translation>
    </message>
    <message>
        <source>Enter a Dec offset from -180 to 180 degrees</source>
        <translation>Введите смещение по склонению от -180 до 180 градусов</translation>
    </message>
    <message>
        <source>Auto Home in progress ...</source>
        <translation>Идёт автопоиск исходной позиции ...</translation>
    </message>
    <message>
        <source>Auto Home not supported</source>
        <translation>Автопоиск исходной позиции не поддерживается</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
</context>
<context>
    <name>BacklashPage</name>
    <message>
        <source>R.A./Azimuth</source>
        <translation>П.в./Азимут</translation>
    </message>
    <message>
        <source>Dec/Altitude</source>
        <translation>Скл./Высота</translation>
    </message>
</context>
<context>
    <name>BaseAstroListPage</name>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>No objects</source>
        <translation>Нет объектов</translation>
    </message>
</context>
<context>
    <name>CameraControlPage</name>
    <message>
        <source>Groups exposure finished</source>
        <translation>Съёмка групп завершена</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Таймер</translation>
    </message>
    <message>
        <source>Bulb</source>
        <translation>Bulb</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Exposure Groups</source>
        <translation>Группы экспозиций</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Кадры</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Выдержка</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Bulb Shutter</source>
        <translation>Затвор Bulb</translation>
    </message>
</context>
<context>
    <name>CatalogAstroListPage</name>
    <message>
        <source>No comet data. Download it with Update in the catalogue menu (the funnel above).</source>
        <translation>Нет данных о кометах. Загрузите их кнопкой «Обновить» в меню каталога (воронка вверху).</translation>
    </message>
    <message>
        <source>No objects</source>
        <translation>Нет объектов</translation>
    </message>
</context>
<context>
    <name>CenteringPage</name>
    <message>
        <source>Manually Center</source>
        <translation>Центрировать вручную</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Цель</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Устройство</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Центрировать</translation>
    </message>
</context>
<context>
    <name>ConnectSettingsPage</name>
    <message>
        <source>BLE</source>
        <extracomment>BLE is Bluetooth LE</extracomment>
        <translation>BLE</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Последовательный порт</translation>
    </message>
    <message>
        <source>Resend Tries</source>
        <translation>Повторы отправки</translation>
    </message>
    <message>
        <source>Read Timeout (ms)</source>
        <translation>Тайм-аут чтения (мс)</translation>
    </message>
    <message>
        <source>Server started</source>
        <translation>Сервер запущен</translation>
    </message>
    <message>
        <source>Server start failed</source>
        <translation>Не удалось запустить сервер</translation>
    </message>
    <message>
        <source>Mount not connected</source>
        <translation>Монтировка не подключена</translation>
    </message>
    <message>
        <source>Connect Settings</source>
        <translation>Настройки подключения</translation>
    </message>
    <message>
        <source>Connection to mount</source>
        <translation>Подключение к монтировке</translation>
    </message>
    <message>
        <source>AZ/EQ Mode Mount</source>
        <translation>Монтировка с режимами AZ/EQ</translation>
    </message>
    <message>
        <source>Prompt Mode</source>
        <translation>Спрашивать</translation>
    </message>
    <message>
        <source>Use EQ</source>
        <translation>Использовать EQ</translation>
    </message>
    <message>
        <source>Use AZ</source>
        <translation>Использовать AZ</translation>
    </message>
    <message>
        <source>Connect on App Launch</source>
        <translation>Подключаться при запуске</translation>
    </message>
    <message>
        <source>Emulator</source>
        <translation>Эмулятор</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Сеть</translation>
    </message>
    <message>
        <source>Find Devices</source>
        <translation>Найти устройства</translation>
    </message>
    <message>
        <source>Fixed IP</source>
        <translation>Статический IP</translation>
    </message>
    <message>
        <source>Serial Port</source>
        <translation>Последовательный порт</translation>
    </message>
    <message>
        <source>Max upgrade baud</source>
        <translation>Макс. повышенная скорость (бод)</translation>
    </message>
    <message>
        <source>Connection to this app</source>
        <translation>Подключение к этому приложению</translation>
    </message>
    <message>
        <source>Mirazon App protocol port (TCP/UDP)</source>
        <translation>Порт протокола приложения Mirazon (TCP/UDP)</translation>
    </message>
    <message>
        <source>Mirazon Communication Protocol port (TCP)</source>
        <translation>Порт протокола связи Mirazon (TCP)</translation>
    </message>
    <message>
        <source>Stellarium protocol port (TCP)</source>
        <translation>Порт протокола Stellarium (TCP)</translation>
    </message>
    <message>
        <source>No serial ports found</source>
        <translation>Последовательные порты не найдены</translation>
    </message>
</context>
<context>
    <name>DebugLogPage</name>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Копировать в буфер обмена</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
</context>
<context>
    <name>DeepSkyMenu</name>
    <message>
        <source>Catalog</source>
        <translation>Каталог</translation>
    </message>
    <message>
        <source>Messier</source>
        <translation>Мессье</translation>
    </message>
    <message>
        <source>Caldwell</source>
        <translation>Колдуэлл</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Номер</translation>
    </message>
    <message>
        <source>Enter a catalog number from 1 to 10000</source>
        <translation>Введите номер по каталогу от 1 до 10000</translation>
    </message>
    <message>
        <source>No object with this number</source>
        <translation>Нет объекта с таким номером</translation>
    </message>
    <message>
        <source>Go To</source>
        <translation>Навести</translation>
    </message>
    <message>
        <source>More ...</source>
        <translation>Ещё ...</translation>
    </message>
    <message>
        <source>Named Deep Sky Objects</source>
        <translation>Объекты дальнего космоса с названиями</translation>
    </message>
    <message>
        <source>Go To is not allowed for this object now: it is outside the altitude limits or too near the Sun.</source>
        <translation>Наведение на этот объект сейчас невозможно: он вне пределов по высоте или слишком близко к Солнцу.</translation>
    </message>
</context>
<context>
    <name>DevSettingPage</name>
    <message>
        <source>Speed Compensation (±ppm) info</source>
        <translation>Сведения о коррекции скорости (±ppm)</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Прочитать</translation>
    </message>
    <message>
        <source>AutoAlign Tracking Stable Ms</source>
        <translation>Автовыравнивание: стабилизация ведения (мс)</translation>
    </message>
    <message>
        <source>Test Trail Points</source>
        <translation>Проверка точек траектории</translation>
    </message>
    <message>
        <source>AZ Tracking Test</source>
        <translation>Проверка ведения AZ</translation>
    </message>
    <message>
        <source>Trail Points send speed</source>
        <translation>Скорость отправки точек траектории</translation>
    </message>
    <message>
        <source>Angle string more precision</source>
        <translation>Углы с повышенной точностью</translation>
    </message>
    <message>
        <source>PAE Algorithm</source>
        <translation>Алгоритм PAE</translation>
    </message>
    <message>
        <source>No PAE</source>
        <translation>Без PAE</translation>
    </message>
    <message>
        <source>Save camera photos</source>
        <translation>Сохранять снимки камеры</translation>
    </message>
    <message>
        <source>Debug Log</source>
        <translation>Журнал отладки</translation>
    </message>
    <message>
        <source>No speed compensation details: connect to a mount&apos;s motor controller</source>
        <translation>Нет сведений о коррекции скорости: подключитесь к контроллеру двигателей монтировки</translation>
    </message>
    <message>
        <source>No speed compensation details: the emulated mount has no motor controller</source>
        <translation>Нет сведений о коррекции скорости: у эмулируемой монтировки нет контроллера двигателей</translation>
    </message>
</context>
<context>
    <name>ExposureGroupPage</name>
    <message>
        <source>Exposure Group</source>
        <translation>Группа экспозиций</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Включено</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Кадры</translation>
    </message>
    <message>
        <source>Enter a number of photos from 1 to 999999</source>
        <translation>Введите число кадров от 1 до 999999</translation>
    </message>
    <message>
        <source>Exposure (Sec)</source>
        <translation>Выдержка (с)</translation>
    </message>
    <message>
        <source>Enter the exposure in seconds, from 1 to 999999</source>
        <translation>Введите выдержку в секундах, от 1 до 999999</translation>
    </message>
    <message>
        <source>Photo Pause (Sec)</source>
        <translation>Пауза между кадрами (с)</translation>
    </message>
    <message>
        <source>Enter the pause in seconds, from 1 to 999999</source>
        <translation>Введите паузу в секундах, от 1 до 999999</translation>
    </message>
</context>
<context>
    <name>HibernatePage</name>
    <message>
        <source>Mount</source>
        <translation>Монтировка</translation>
    </message>
    <message>
        <source>Hibernate data saved. You can now power off the mount. If instead you move the mount, hibernate data will be removed.</source>
        <translation>Данные гибернации сохранены. Теперь монтировку можно выключить. Если вместо этого сдвинуть монтировку, данные гибернации будут удалены.</translation>
    </message>
    <message>
        <source>Hibernate data saved</source>
        <translation>Данные гибернации сохранены</translation>
    </message>
    <message>
        <source>No hibernate data</source>
        <translation>Нет данных гибернации</translation>
    </message>
    <message>
        <source>At current position</source>
        <translation>В текущем положении</translation>
    </message>
    <message>
        <source>At home position</source>
        <translation>В исходном положении</translation>
    </message>
    <message>
        <source>Hibernate saves the state of the mount to the app before you turn the mount off.</source>
        <translation>Гибернация сохраняет состояние монтировки в приложении перед её выключением.</translation>
    </message>
    <message>
        <source>You can optionally move the mount to its home position before hibernating.</source>
        <translation>При желании перед гибернацией монтировку можно перевести в исходное положение.</translation>
    </message>
</context>
<context>
    <name>IdentifyPage</name>
    <message>
        <source>Cannot read mount position</source>
        <translation>Не удаётся прочитать положение монтировки</translation>
    </message>
    <message>
        <source>Telescope Orientation</source>
        <translation>Направление телескопа</translation>
    </message>
    <message>
        <source>Device Orientation</source>
        <translation>Направление устройства</translation>
    </message>
    <message>
        <source>Azimuth/Altitude</source>
        <translation>Азимут/Высота</translation>
    </message>
    <message>
        <source>R.A./Dec</source>
        <translation>П.в./Скл.</translation>
    </message>
    <message>
        <source>Objects Nearby</source>
        <translation>Объекты поблизости</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
</context>
<context>
    <name>InstructionStepPage</name>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
</context>
<context>
    <name>LocationUpdater</name>
    <message>
        <source>Location Updated</source>
        <translation>Место наблюдения обновлено</translation>
    </message>
</context>
<context>
    <name>MagnitudeLimitPage</name>
    <message>
        <source>Enter a magnitude from -99.0 to 99.0</source>
        <translation>Введите звёздную величину от -99.0 до 99.0</translation>
    </message>
    <message>
        <source>Magnitude Filter</source>
        <translation>Фильтр по звёздной величине</translation>
    </message>
    <message>
        <source>Faintest Star</source>
        <translation>Предел для звёзд</translation>
    </message>
    <message>
        <source>Faintest Other</source>
        <translation>Предел для прочих объектов</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Alignment</source>
        <translation>Выравнивание</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>Звёзды</translation>
    </message>
    <message>
        <source>Deep Sky</source>
        <translation>Дальний космос</translation>
    </message>
    <message>
        <source>Utility</source>
        <translation>Инструменты</translation>
    </message>
    <message>
        <source>User Objects</source>
        <translation>Свои объекты</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
</context>
<context>
    <name>ObjectInfoPage</name>
    <message>
        <source>Altitude outside of limits</source>
        <translation>Высота вне пределов</translation>
    </message>
    <message>
        <source>Too close to Sun</source>
        <translation>Слишком близко к Солнцу</translation>
    </message>
    <message>
        <source>Go To</source>
        <translation>Навести</translation>
    </message>
    <message>
        <source>Point and Track</source>
        <translation>Навести и вести</translation>
    </message>
</context>
<context>
    <name>PMSharingPage</name>
    <message>
        <source>Pointing Model Sharing</source>
        <translation>Обмен моделью наведения</translation>
    </message>
    <message>
        <source>Share my pointing model</source>
        <translation>Поделиться своей моделью наведения</translation>
    </message>
    <message>
        <source>My alignment</source>
        <translation>Моё выравнивание</translation>
    </message>
    <message>
        <source>Default alignment</source>
        <translation>Выравнивание по умолчанию</translation>
    </message>
    <message>
        <source>Remote Port</source>
        <translation>Удалённый порт</translation>
    </message>
    <message>
        <source>Pointing model from another device</source>
        <translation>Модель наведения с другого устройства</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>Pointing model sharing</source>
        <translation>Обмен моделью наведения</translation>
    </message>
    <message>
        <source>Load pointing model from another device and overwrite local data?</source>
        <translation>Загрузить модель наведения с другого устройства и перезаписать локальные данные?</translation>
    </message>
</context>
<context>
    <name>PolarScopeDrawing</name>
    <message>
        <source>Northern Hemisphere</source>
        <translation>Северное полушарие</translation>
    </message>
    <message>
        <source>Southern Hemisphere</source>
        <translation>Южное полушарие</translation>
    </message>
</context>
<context>
    <name>PolarScopePage</name>
    <message>
        <source>Polar Clock Utility</source>
        <translation>Полярные часы</translation>
    </message>
    <message>
        <source>Polar Scope Illuminator</source>
        <translation>Подсветка полярного искателя</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
</context>
<context>
    <name>PopupConnect</name>
    <message>
        <source>No Device Found</source>
        <translation>Устройства не найдены</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>PopupFilter</name>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>Звёзды</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Прочие</translation>
    </message>
    <message>
        <source>Sort By</source>
        <translation>Сортировка</translation>
    </message>
    <message>
        <source>Magnitude</source>
        <translation>Звёздная величина</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>Altitude</source>
        <translation>Высота</translation>
    </message>
    <message>
        <source>Catalog Download</source>
        <translation>Загрузка каталога</translation>
    </message>
    <message>
        <source>Last updated</source>
        <translation>Последнее обновление</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Source: IAU Minor Planet Center</source>
        <translation>Источник: Центр малых планет МАС</translation>
    </message>
</context>
<context>
    <name>PopupGoTo</name>
    <message>
        <source>Go To</source>
        <translation>Навести</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>PopupLoadParkData</name>
    <message>
        <source>Hibernate data present. Restore state to mount?</source>
        <translation>Есть данные гибернации. Восстановить состояние монтировки?</translation>
    </message>
    <message>
        <source>Clear data</source>
        <translation>Удалить данные</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Восстановить</translation>
    </message>
</context>
<context>
    <name>PopupMountMode</name>
    <message>
        <source>Mount Mode</source>
        <translation>Режим монтировки</translation>
    </message>
    <message>
        <source>Alt-Az Mode</source>
        <translation>Азимутальный режим</translation>
    </message>
    <message>
        <source>Equatorial Mode</source>
        <translation>Экваториальный режим</translation>
    </message>
</context>
<context>
    <name>PopupObsSun</name>
    <message>
        <source>Danger</source>
        <translation>Опасно</translation>
    </message>
    <message>
        <source>Never use your telescope to look directly at the Sun. Permanent eye damage will result. Use a proper solar filter firmly mounted on the front of the telescope for viewing the Sun. When observing the Sun, place a dust cap over your finderscope or remove it to protect you from accidental exposure. Never use an eyepiece-type solar filter and never use your telescope to project sunlight onto another surface, the internal heat build-up will damage the telescope optical elements.</source>
        <translation>Никогда не смотрите в телескоп прямо на Солнце: это приведёт к необратимому повреждению глаз. Для наблюдения Солнца используйте подходящий солнечный фильтр, надёжно закреплённый перед объективом телескопа. При наблюдении Солнца закройте искатель крышкой или снимите его, чтобы случайно не попасть под прямой солнечный свет. Никогда не используйте окулярные солнечные фильтры и не проецируйте телескопом солнечный свет на другую поверхность: нагрев внутри трубы повредит оптические элементы телескопа.</translation>
    </message>
    <message>
        <source>Confirm allowing Sun observation?</source>
        <translation>Разрешить наблюдение Солнца?</translation>
    </message>
    <message>
        <source>Enter the sum as a whole number</source>
        <translation>Введите сумму целым числом</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Подтвердить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>PpecPage</name>
    <message>
        <source>PPEC Training</source>
        <translation>Обучение PPEC</translation>
    </message>
    <message>
        <source>Supported</source>
        <translation>Поддерживается</translation>
    </message>
    <message>
        <source>Unsupported</source>
        <translation>Не поддерживается</translation>
    </message>
    <message>
        <source>Training time required</source>
        <translation>Требуемое время обучения</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
</context>
<context>
    <name>SettingsMenu</name>
    <message>
        <source>User Interface</source>
        <translation>Интерфейс</translation>
    </message>
    <message>
        <source>Connect Settings</source>
        <translation>Настройки подключения</translation>
    </message>
    <message>
        <source>Mirazon Wi-Fi</source>
        <translation>Wi-Fi Mirazon</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Место наблюдения</translation>
    </message>
    <message>
        <source>Altitude Limit</source>
        <translation>Пределы по высоте</translation>
    </message>
    <message>
        <source>Backlash</source>
        <translation>Люфт</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Доп. настройки</translation>
    </message>
</context>
<context>
    <name>StarMenu</name>
    <message>
        <source>Solar System</source>
        <translation>Солнечная система</translation>
    </message>
    <message>
        <source>Named Star</source>
        <translation>Звёзды с названиями</translation>
    </message>
    <message>
        <source>Double Star</source>
        <translation>Двойные звёзды</translation>
    </message>
    <message>
        <source>Comet</source>
        <translation>Кометы</translation>
    </message>
</context>
<context>
    <name>SunWarningBanner</name>
    <message>
        <source>To avoid eye injury, only use a certified solar telescope to look at the Sun.</source>
        <translation>Чтобы не повредить глаза, смотрите на Солнце только в сертифицированный солнечный телескоп.</translation>
    </message>
</context>
<context>
    <name>SyncSamplesPage</name>
    <message>
        <source>Minimum Quality</source>
        <translation>Минимальное качество</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Точки</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>No Samples</source>
        <translation>Нет точек</translation>
    </message>
</context>
<context>
    <name>TestAZTrackingPage</name>
    <message>
        <source>Enter a decimal number, for example 0.05</source>
        <translation>Введите десятичное число, например 0.05</translation>
    </message>
    <message>
        <source>AZ tracking parameter</source>
        <translation>Параметр ведения AZ</translation>
    </message>
    <message>
        <source>Axis 1</source>
        <translation>Ось 1</translation>
    </message>
    <message>
        <source>Axis 2</source>
        <translation>Ось 2</translation>
    </message>
</context>
<context>
    <name>TestTrailPointsPage</name>
    <message>
        <source>The generated trail moves in hour angle from HA start to HA end and does not move in Dec.</source>
        <translation>Созданная траектория идёт по часовому углу от начального до конечного значения и не меняется по склонению.</translation>
    </message>
    <message>
        <source>HA Abs Rate (Deg/sec)</source>
        <translation>Модуль скорости по час. углу (град./с)</translation>
    </message>
    <message>
        <source>Points interval (millisec)</source>
        <translation>Интервал между точками (мс)</translation>
    </message>
    <message>
        <source>HA start (deg)</source>
        <translation>Начальный час. угол (град.)</translation>
    </message>
    <message>
        <source>HA end (deg)</source>
        <translation>Конечный час. угол (град.)</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Make test trail points and track.</source>
        <translation>Создать тестовые точки траектории и вести по ним.</translation>
    </message>
    <message>
        <source>Enter a rate above 0, up to 1000 degrees per second</source>
        <translation>Введите скорость больше 0 и не более 1000 градусов в секунду</translation>
    </message>
    <message>
        <source>Enter a whole number of milliseconds from 1</source>
        <translation>Введите целое число миллисекунд, не меньше 1</translation>
    </message>
    <message>
        <source>Enter an hour angle from -180 to 180 degrees</source>
        <translation>Введите часовой угол от -180 до 180 градусов</translation>
    </message>
</context>
<context>
    <name>TonightBestPage</name>
    <message>
        <source>Deep Sky</source>
        <translation>Дальний космос</translation>
    </message>
    <message>
        <source>Planet</source>
        <translation>Планеты</translation>
    </message>
    <message>
        <source>Double Star</source>
        <translation>Двойные звёзды</translation>
    </message>
</context>
<context>
    <name>TrackingPage</name>
    <message>
        <source>No Tracking</source>
        <translation>Без ведения</translation>
    </message>
    <message>
        <source>Sidereal</source>
        <translation>Звёздная</translation>
    </message>
    <message>
        <source>Lunar</source>
        <translation>Лунная</translation>
    </message>
    <message>
        <source>Solar</source>
        <translation>Солнечная</translation>
    </message>
    <message>
        <source>Point and Track</source>
        <translation>Навести и вести</translation>
    </message>
    <message>
        <source>PPEC Playback</source>
        <translation>Воспроизведение PPEC</translation>
    </message>
    <message>
        <source>Playback requires up to %1 minutes to become stable</source>
        <translation>Воспроизведению нужно до %1 мин, чтобы стабилизироваться</translation>
    </message>
</context>
<context>
    <name>TrailPointsPopup</name>
    <message>
        <source>Go To</source>
        <translation>Наведение</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Ожидание</translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation>Ведение</translation>
    </message>
    <message>
        <source>Warning: manual EQ flipping mode</source>
        <translation>Внимание: ручной режим перекладки EQ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>UI_DmsInput</name>
    <message>
        <source>%1: enter whole units from %2 to %3, minutes 0 to 59 and seconds below 60</source>
        <translation>%1: введите целые единицы от %2 до %3, минуты от 0 до 59 и секунды меньше 60</translation>
    </message>
</context>
<context>
    <name>UI_MainHeader</name>
    <message>
        <source>Connect</source>
        <translation>Подключить</translation>
    </message>
    <message>
        <source>Alt-Az Mode</source>
        <translation>Азимутальный режим</translation>
    </message>
    <message>
        <source>Equatorial Mode</source>
        <translation>Экваториальный режим</translation>
    </message>
</context>
<context>
    <name>UI_NumberField</name>
    <message>
        <source>Enter a number from %1 to %2</source>
        <translation>Введите число от %1 до %2</translation>
    </message>
    <message>
        <source>Enter a whole number from %1 to %2</source>
        <translation>Введите целое число от %1 до %2</translation>
    </message>
</context>
<context>
    <name>UiBlockingMessage</name>
    <message>
        <source>Please wait</source>
        <translation>Пожалуйста, подождите</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>UserInterfacePage</name>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Night Mode</source>
        <translation>Ночной режим</translation>
    </message>
    <message>
        <source>Footer Padding</source>
        <translation>Отступ нижней панели</translation>
    </message>
    <message>
        <source>Vibration</source>
        <translation>Вибрация</translation>
    </message>
    <message>
        <source>Keep screen on</source>
        <translation>Не выключать экран</translation>
    </message>
</context>
<context>
    <name>UserObjectPage</name>
    <message>
        <source>Enter a name to save the object under</source>
        <translation>Введите имя, под которым сохранить объект</translation>
    </message>
    <message>
        <source>R.A.</source>
        <translation>П.в.</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>Скл.</translation>
    </message>
    <message>
        <source>Axis1</source>
        <translation>Ось1</translation>
    </message>
    <message>
        <source>Axis2</source>
        <translation>Ось2</translation>
    </message>
    <message>
        <source>Cannot read mount position</source>
        <translation>Не удаётся прочитать положение монтировки</translation>
    </message>
    <message>
        <source>Altitude out of limits</source>
        <translation>Высота вне пределов</translation>
    </message>
    <message>
        <source>Object Name</source>
        <translation>Имя объекта</translation>
    </message>
    <message>
        <source>Current object</source>
        <translation>Текущий объект</translation>
    </message>
    <message>
        <source>Go To</source>
        <translation>Навести</translation>
    </message>
    <message>
        <source>R.A.: enter hours from 0 to 24, minutes 0 to 59 and seconds below 60</source>
        <translation>П.в.: введите часы от 0 до 24, минуты от 0 до 59 и секунды меньше 60</translation>
    </message>
    <message>
        <source>Dec: enter degrees from -180 to 180, minutes 0 to 59 and seconds below 60</source>
        <translation>Скл.: введите градусы от -180 до 180, минуты от 0 до 59 и секунды меньше 60</translation>
    </message>
    <message>
        <source>Axis1: enter degrees from -540 to 540, minutes 0 to 59 and seconds below 60</source>
        <translation>Ось1: введите градусы от -540 до 540, минуты от 0 до 59 и секунды меньше 60</translation>
    </message>
    <message>
        <source>Axis2: enter degrees from -540 to 540, minutes 0 to 59 and seconds below 60</source>
        <translation>Ось2: введите градусы от -540 до 540, минуты от 0 до 59 и секунды меньше 60</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Объекты</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Загрузить</translation>
    </message>
</context>
<context>
    <name>UserObjectsMenu</name>
    <message>
        <source>Celestial Objects</source>
        <translation>Небесные объекты</translation>
    </message>
    <message>
        <source>Terrestrial Objects</source>
        <translation>Наземные объекты</translation>
    </message>
</context>
<context>
    <name>UtilityMenu</name>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation>Ведение</translation>
    </message>
    <message>
        <source>Tonight&apos;s Best</source>
        <translation>Лучшее этой ночью</translation>
    </message>
    <message>
        <source>Hibernate</source>
        <translation>Гибернация</translation>
    </message>
    <message>
        <source>PM Sharing</source>
        <translation>Обмен моделью</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Доп. функции</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Opening page in external app...</source>
        <translation>Открытие страницы во внешнем приложении...</translation>
    </message>
    <message>
        <source>Point and Go</source>
        <translation>Наведение по устройству</translation>
    </message>
    <message>
        <source>Identify</source>
        <translation>Опознать объект</translation>
    </message>
</context>
<context>
    <name>WifiConfigPage</name>
    <message>
        <source>Open</source>
        <translation>Открытая</translation>
    </message>
    <message>
        <source>WPA PSK</source>
        <translation>WPA PSK</translation>
    </message>
    <message>
        <source>WPA2 PSK</source>
        <translation>WPA2 PSK</translation>
    </message>
    <message>
        <source>WPA/WPA2 PSK</source>
        <translation>WPA/WPA2 PSK</translation>
    </message>
    <message>
        <source>Access Point</source>
        <translation>Точка доступа</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Клиент</translation>
    </message>
    <message>
        <source>Connected via %1 network</source>
        <translation>Подключено через сеть %1</translation>
    </message>
    <message>
        <source>WiFi Network</source>
        <translation>Сеть Wi-Fi</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Modify Access Point</source>
        <translation>Изменить точку доступа</translation>
    </message>
    <message>
        <source>Access Point Mode</source>
        <translation>Режим точки доступа</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Включено</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Отключено</translation>
    </message>
    <message>
        <source>Read default AP settings</source>
        <translation>Прочитать стандартные настройки точки доступа</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Защита</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Канал</translation>
    </message>
    <message>
        <source>Modify Station</source>
        <translation>Изменить режим клиента</translation>
    </message>
    <message>
        <source>Station Mode</source>
        <translation>Режим клиента</translation>
    </message>
    <message>
        <source>(Unavailable)</source>
        <translation>(Недоступно)</translation>
    </message>
    <message>
        <source>Both SSID and Password are case-sensitive</source>
        <translation>SSID и пароль чувствительны к регистру</translation>
    </message>
    <message>
        <source>Use DHCP</source>
        <translation>Использовать DHCP</translation>
    </message>
    <message>
        <source>Fixed IP</source>
        <translation>Статический IP</translation>
    </message>
    <message>
        <source>Read settings</source>
        <translation>Прочитать настройки</translation>
    </message>
    <message>
        <source>Settings written</source>
        <translation>Настройки записаны</translation>
    </message>
    <message>
        <source>Failed to write settings</source>
        <translation>Не удалось записать настройки</translation>
    </message>
    <message>
        <source>Intermediate Wi-Fi setting written.</source>
        <translation>Промежуточная настройка Wi-Fi записана.</translation>
    </message>
    <message>
        <source>Please re-connect Wi-Fi to %1 network.</source>
        <translation>Переподключите Wi-Fi к сети %1.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>reading the mode</source>
        <translation>чтение режима</translation>
    </message>
    <message>
        <source>reading the access point</source>
        <translation>чтение точки доступа</translation>
    </message>
    <message>
        <source>reading the station</source>
        <translation>чтение клиента</translation>
    </message>
    <message>
        <source>writing the mode</source>
        <translation>запись режима</translation>
    </message>
    <message>
        <source>writing the access point</source>
        <translation>запись точки доступа</translation>
    </message>
    <message>
        <source>writing the station&apos;s network</source>
        <translation>запись сети клиента</translation>
    </message>
    <message>
        <source>writing the station&apos;s address</source>
        <translation>запись адреса клиента</translation>
    </message>
    <message>
        <source>The Wi-Fi module gave no usable answer (%1).</source>
        <translation>Модуль Wi-Fi не дал пригодного ответа (%1).</translation>
    </message>
    <message>
        <source>The Wi-Fi module did not answer (%1).</source>
        <translation>Модуль Wi-Fi не ответил (%1).</translation>
    </message>
</context>
<context>
    <name>mount</name>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>The exposure must be a whole number of seconds, at least 1</source>
        <translation>Выдержка должна быть целым числом секунд, не меньше 1</translation>
    </message>
    <message>
        <source>The pause must be a whole number of seconds, at least 1</source>
        <translation>Пауза должна быть целым числом секунд, не меньше 1</translation>
    </message>
    <message>
        <source>At least 1 photo</source>
        <translation>Не менее 1 кадра</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>Звезда</translation>
    </message>
    <message>
        <source>DSO</source>
        <translation>Дальний космос</translation>
    </message>
    <message>
        <source>Solar System</source>
        <translation>Солнечная система</translation>
    </message>
    <message>
        <source>Magnitude</source>
        <translation>Звёздная величина</translation>
    </message>
    <message>
        <source>R.A.</source>
        <translation>П.в.</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>Скл.</translation>
    </message>
    <message>
        <source>Axis1</source>
        <translation>Ось1</translation>
    </message>
    <message>
        <source>Axis2</source>
        <translation>Ось2</translation>
    </message>
    <message>
        <source>Current object</source>
        <translation>Текущий объект</translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <translation>%1 — не число</translation>
    </message>
    <message>
        <source>Sync refused: the position is not a number</source>
        <translation>Синхронизация отклонена: положение не является числом</translation>
    </message>
    <message>
        <source>Tracking refused: the target position is not a number</source>
        <translation>Ведение отклонено: положение цели не является числом</translation>
    </message>
    <message>
        <source>Tracking refused: the target is too close to the Sun</source>
        <translation>Ведение отклонено: цель слишком близко к Солнцу</translation>
    </message>
    <message>
        <source>Tracking refused: the target is outside the altitude limits</source>
        <translation>Ведение отклонено: цель вне пределов по высоте</translation>
    </message>
    <message>
        <source>Go-To refused: the target position is not a number</source>
        <translation>Наведение отклонено: положение цели не является числом</translation>
    </message>
    <message>
        <source>Slew refused: the speed is not a number</source>
        <translation>Перемещение отклонено: скорость не является числом</translation>
    </message>
    <message>
        <source>Park target</source>
        <translation>Положение парковки</translation>
    </message>
    <message>
        <source>Park refused: the park position is not a number</source>
        <translation>Парковка отклонена: положение парковки не является числом</translation>
    </message>
    <message>
        <source>Hibernate data removed</source>
        <translation>Данные гибернации удалены</translation>
    </message>
    <message>
        <source>The mount does not answer and was disconnected. It may still be tracking, slewing or finishing a Go-To at its last command: connect again to control it.</source>
        <translation>Монтировка не отвечает и отключена. Она может продолжать ведение, перемещение или завершать наведение по последней команде: подключитесь снова, чтобы управлять ею.</translation>
    </message>
    <message>
        <source>The mount restarted and lost its position: connect again. Tracking and any Go-To have stopped.</source>
        <translation>Монтировка перезапустилась и потеряла своё положение: подключитесь снова. Ведение и наведение остановлены.</translation>
    </message>
    <message>
        <source>The mount did not confirm that it stopped as it was disconnected: it may still be moving. Check the telescope, and switch the mount off if it moves.</source>
        <translation>При отключении монтировка не подтвердила остановку: возможно, она ещё движется. Проверьте телескоп и выключите монтировку, если она движется.</translation>
    </message>
    <message>
        <source>The second axis was moving when the mount was connected and has been stopped.</source>
        <translation>Вторая ось двигалась при подключении монтировки и была остановлена.</translation>
    </message>
    <message>
        <source>The first axis was moving when the mount was connected and has been stopped.</source>
        <translation>Первая ось двигалась при подключении монтировки и была остановлена.</translation>
    </message>
    <message>
        <source>The mount was moving when it was connected and has been stopped.</source>
        <translation>Монтировка двигалась при подключении и была остановлена.</translation>
    </message>
    <message>
        <source>Auto-home refused: the offset is not a number</source>
        <translation>Автопоиск исходной позиции отклонён: смещение не является числом</translation>
    </message>
    <message>
        <source>Trail refused: it cannot be followed</source>
        <translation>Траектория отклонена: по ней невозможно вести</translation>
    </message>
    <message>
        <source>Trail refused: a point is not a number</source>
        <translation>Траектория отклонена: точка не является числом</translation>
    </message>
    <message>
        <source>Trail refused: a point is too close to the Sun</source>
        <translation>Траектория отклонена: точка слишком близко к Солнцу</translation>
    </message>
    <message>
        <source>Automatic alignment is not available</source>
        <translation>Автоматическое выравнивание недоступно</translation>
    </message>
    <message>
        <source>Go-To refused: the target is too close to the Sun</source>
        <translation>Наведение отклонено: цель слишком близко к Солнцу</translation>
    </message>
    <message>
        <source>EQ</source>
        <translation>EQ</translation>
    </message>
    <message>
        <source>AZ</source>
        <translation>AZ</translation>
    </message>
    <message>
        <source>Start {0} auto align. {1} points</source>
        <translation>Запуск автовыравнивания {0}. Точек: {1}</translation>
    </message>
    <message>
        <source>At rough initial position {0}. Tracking...</source>
        <translation>В грубом начальном положении {0}. Ведение...</translation>
    </message>
    <message>
        <source>Reading {0} sensor...</source>
        <translation>Чтение датчика {0}...</translation>
    </message>
    <message>
        <source>Failed to read {0} sensor</source>
        <translation>Не удалось прочитать датчик {0}</translation>
    </message>
    <message>
        <source>Sensor {0} at {1} deg. Moving {2} deg...</source>
        <translation>Датчик {0}: {1}°. Поворот на {2}°...</translation>
    </message>
    <message>
        <source>Skipping {0} because near pole. ({1} deg)</source>
        <translation>Пропуск {0}: близко к полюсу. ({1}°)</translation>
    </message>
    <message>
        <source>Target at {0}. Slewing...</source>
        <translation>Цель в {0}. Наведение...</translation>
    </message>
    <message>
        <source>Waiting {0} ms until tracking is stable...</source>
        <translation>Ожидание {0} мс до стабилизации ведения...</translation>
    </message>
    <message>
        <source>Stellarium Target</source>
        <translation>Цель Stellarium</translation>
    </message>
    <message>
        <source>Alignment data and location loaded</source>
        <translation>Данные выравнивания и место наблюдения загружены</translation>
    </message>
    <message>
        <source>Communication error</source>
        <translation>Ошибка связи</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Подключение</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Подключено</translation>
    </message>
    <message>
        <source>Cannot Connect</source>
        <translation>Не удаётся подключиться</translation>
    </message>
    <message>
        <source>Disconnecting</source>
        <translation>Отключение</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Отключено</translation>
    </message>
    <message>
        <source>Cannot detect mount mode</source>
        <translation>Не удаётся определить режим монтировки</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Подключить</translation>
    </message>
    <message>
        <source>Pointing model does not match mount</source>
        <translation>Модель наведения не соответствует монтировке</translation>
    </message>
    <message>
        <source>Pointing model loaded</source>
        <translation>Модель наведения загружена</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Качество</translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation>Координаты</translation>
    </message>
    <message>
        <source>Azimuth/Altitude</source>
        <translation>Азимут/Высота</translation>
    </message>
    <message>
        <source>H.A./Dec</source>
        <translation>Ч.у./Скл.</translation>
    </message>
    <message>
        <source>R.A./Dec</source>
        <translation>П.в./Скл.</translation>
    </message>
    <message>
        <source>Axis</source>
        <translation>Оси</translation>
    </message>
    <message>
        <source>Polaris</source>
        <translation>Полярная</translation>
    </message>
    <message>
        <source>Clock Position</source>
        <translation>Положение по циферблату</translation>
    </message>
    <message>
        <source>Hour Angle</source>
        <translation>Часовой угол</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>LMST</source>
        <translation>LMST</translation>
    </message>
    <message>
        <source>GMST</source>
        <translation>GMST</translation>
    </message>
    <message>
        <source>Local Time</source>
        <translation>Местное время</translation>
    </message>
    <message>
        <source>Greenwich Time</source>
        <translation>Время по Гринвичу</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Выравнивание</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>CH</source>
        <translation>CH</translation>
    </message>
    <message>
        <source>NP</source>
        <translation>NP</translation>
    </message>
    <message>
        <source>Mel</source>
        <translation>Mel</translation>
    </message>
    <message>
        <source>Maz</source>
        <translation>Maz</translation>
    </message>
    <message>
        <source>Tilt</source>
        <translation>Наклон</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>App</source>
        <translation>Приложение</translation>
    </message>
    <message>
        <source>Motor Board</source>
        <translation>Плата двигателей</translation>
    </message>
    <message>
        <source>Basic Information</source>
        <translation>Основные сведения</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>R.A./Dec (now)</source>
        <translation>П.в./Скл. (на дату)</translation>
    </message>
    <message>
        <source>R.A./Dec (J2000)</source>
        <translation>П.в./Скл. (J2000)</translation>
    </message>
    <message>
        <source>H.A./Dec (apparent)</source>
        <translation>Ч.у./Скл. (видимые)</translation>
    </message>
    <message>
        <source>Azimuth/Altitude (apparent)</source>
        <translation>Азимут/Высота (видимые)</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Видимость</translation>
    </message>
    <message>
        <source>Rise Time</source>
        <translation>Восход</translation>
    </message>
    <message>
        <source>Transit Time</source>
        <translation>Кульминация</translation>
    </message>
    <message>
        <source>Set Time</source>
        <translation>Заход</translation>
    </message>
    <message>
        <source>Always above horizon</source>
        <translation>Всегда над горизонтом</translation>
    </message>
    <message>
        <source>Always below horizon</source>
        <translation>Всегда под горизонтом</translation>
    </message>
    <message>
        <source>Too close to Sun</source>
        <translation>Слишком близко к Солнцу</translation>
    </message>
    <message>
        <source>Altitude outside of limits</source>
        <translation>Высота вне пределов</translation>
    </message>
    <message>
        <source>Device orientation</source>
        <translation>Направление устройства</translation>
    </message>
    <message>
        <source>No measured Mel Maz. Please perform alignment with 2 or 3 stars.</source>
        <translation>Нет измеренных Mel и Maz. Выполните выравнивание по 2 или 3 звёздам.</translation>
    </message>
    <message>
        <source>Error: Cannot read axis coordinates</source>
        <translation>Ошибка: не удаётся прочитать координаты осей</translation>
    </message>
    <message>
        <source>Polar alignment finished</source>
        <translation>Выставка на полюс завершена</translation>
    </message>
    <message>
        <source>Failed to update alignment data</source>
        <translation>Не удалось обновить данные выравнивания</translation>
    </message>
    <message>
        <source>Alignment failed: the mount position could not be read</source>
        <translation>Ошибка выравнивания: не удалось прочитать положение монтировки</translation>
    </message>
    <message>
        <source>Alignment failed: a star is too close to the pole</source>
        <translation>Ошибка выравнивания: звезда слишком близко к полюсу</translation>
    </message>
    <message>
        <source>Alignment failed: the stars are too close together</source>
        <translation>Ошибка выравнивания: звёзды слишком близко друг к другу</translation>
    </message>
    <message>
        <source>Alignment failed: the stars are almost opposite each other</source>
        <translation>Ошибка выравнивания: звёзды почти противоположны друг другу</translation>
    </message>
    <message>
        <source>Alignment failed: these stars cannot fix the pointing model. Choose other stars</source>
        <translation>Ошибка выравнивания: эти звёзды не определяют модель наведения. Выберите другие звёзды</translation>
    </message>
    <message>
        <source>Alignment failed: these stars cannot show the collimation error. Choose stars at other declinations</source>
        <translation>Ошибка выравнивания: по этим звёздам нельзя определить ошибку коллимации. Выберите звёзды на других склонениях</translation>
    </message>
    <message>
        <source>Alignment failed: the readings do not fit these stars. Check that each star was centred</source>
        <translation>Ошибка выравнивания: показания не соответствуют этим звёздам. Проверьте, что каждая звезда была отцентрирована</translation>
    </message>
    <message>
        <source>2-Star Alignment</source>
        <translation>Выравнивание по 2 звёздам</translation>
    </message>
    <message>
        <source>3-Star Alignment</source>
        <translation>Выравнивание по 3 звёздам</translation>
    </message>
    <message>
        <source>Brightest Star Alignment</source>
        <translation>Выравнивание по ярчайшей звезде</translation>
    </message>
    <message>
        <source>North-Level Alignment</source>
        <translation>Выравнивание по северу и уровню</translation>
    </message>
    <message>
        <source>1-Star Alignment</source>
        <translation>Выравнивание по 1 звезде</translation>
    </message>
    <message>
        <source>Choose 1st Star</source>
        <translation>Выберите 1-ю звезду</translation>
    </message>
    <message>
        <source>Choose 2nd Star</source>
        <translation>Выберите 2-ю звезду</translation>
    </message>
    <message>
        <source>Choose 3rd Star</source>
        <translation>Выберите 3-ю звезду</translation>
    </message>
    <message>
        <source>Level your telescope and point it to north.</source>
        <translation>Выставьте телескоп по уровню и направьте его на север.</translation>
    </message>
    <message>
        <source>Adjust %s of mount to bring star to center of eyepiece</source>
        <translation>Отрегулируйте %s монтировки, чтобы звезда оказалась в центре окуляра</translation>
    </message>
    <message>
        <source>Azimuth</source>
        <translation>азимут</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>широту</translation>
    </message>
    <message>
        <source>Choose Polar Align Star</source>
        <translation>Выберите звезду для выставки на полюс</translation>
    </message>
    <message>
        <source>The mount does not answer</source>
        <translation>Монтировка не отвечает</translation>
    </message>
    <message>
        <source>Sync refused: too near the pole to correct the pointing</source>
        <translation>Синхронизация отклонена: слишком близко к полюсу, чтобы исправить наведение</translation>
    </message>
    <message>
        <source>Sync refused: there is no pointing model yet</source>
        <translation>Синхронизация отклонена: модели наведения ещё нет</translation>
    </message>
    <message>
        <source>Sync refused: the samples do not fit one pointing model</source>
        <translation>Синхронизация отклонена: точки не укладываются в одну модель наведения</translation>
    </message>
    <message>
        <source>Not followed: no point could be reached in time</source>
        <translation>Не отслежена: ни одна точка не была достижима вовремя</translation>
    </message>
</context>
</TS>
