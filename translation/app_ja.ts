<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>AdvancedMenu</name>
    <message>
        <source>Polar Scope</source>
        <translation>極軸望遠鏡</translation>
    </message>
    <message>
        <source>Polar Alignment</source>
        <translation>極軸合わせ</translation>
    </message>
    <message>
        <source>Auto Home</source>
        <translation>オートホーム</translation>
    </message>
    <message>
        <source>PPEC</source>
        <translation>PPEC</translation>
    </message>
    <message>
        <source>Camera Control</source>
        <translation>カメラ制御</translation>
    </message>
</context>
<context>
    <name>AdvancedPage</name>
    <message>
        <source>Tuning Resolution</source>
        <translation>調整分解能</translation>
    </message>
    <message>
        <source>ppm</source>
        <translation>ppm</translation>
    </message>
    <message>
        <source>0.125x Sidereal</source>
        <translation>恒星時 ×0.125</translation>
    </message>
    <message>
        <source>0.25x Sidereal</source>
        <translation>恒星時 ×0.25</translation>
    </message>
    <message>
        <source>0.5x Sidereal</source>
        <translation>恒星時 ×0.5</translation>
    </message>
    <message>
        <source>0.75x Sidereal</source>
        <translation>恒星時 ×0.75</translation>
    </message>
    <message>
        <source>Sidereal</source>
        <translation>恒星時</translation>
    </message>
    <message>
        <source>Auxiliary Encoder</source>
        <translation>補助エンコーダー</translation>
    </message>
    <message>
        <source>Guiding Rate R.A./Az</source>
        <translation>ガイド速度 赤経/方位</translation>
    </message>
    <message>
        <source>Guiding Rate Dec/Alt</source>
        <translation>ガイド速度 赤緯/高度</translation>
    </message>
    <message>
        <source>Flipping Mode</source>
        <translation>子午線反転モード</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>No (Once)</source>
        <translation>反転しない (1回)</translation>
    </message>
    <message>
        <source>Forced (Once)</source>
        <translation>強制反転 (1回)</translation>
    </message>
    <message>
        <source>Trail Points Meridian Flip</source>
        <translation>軌跡点の子午線反転</translation>
    </message>
    <message>
        <source>Threshold (Deg)</source>
        <translation>しきい値 (度)</translation>
    </message>
    <message>
        <source>Enter a whole number of degrees from 0 to 90</source>
        <translation>0〜90の整数で度数を入力してください</translation>
    </message>
    <message>
        <source>Observe Sun</source>
        <translation>太陽観測</translation>
    </message>
    <message>
        <source>Alignment Compensation</source>
        <translation>アライメント補正</translation>
    </message>
    <message>
        <source>Speed Compensation (±ppm)</source>
        <translation>速度補正 (±ppm)</translation>
    </message>
    <message>
        <source>Enter a whole number of ppm from -9999 to 9999</source>
        <translation>-9999〜9999の整数でppmを入力してください</translation>
    </message>
</context>
<context>
    <name>AlignCompensationPage</name>
    <message>
        <source>Enter arc-minutes from -18000.0 to 18000.0</source>
        <translation>-18000.0〜18000.0の範囲で分角を入力してください</translation>
    </message>
    <message>
        <source>ID (arcmin)</source>
        <translation>ID (分角)</translation>
    </message>
    <message>
        <source>CH (arcmin)</source>
        <translation>CH (分角)</translation>
    </message>
    <message>
        <source>NP (arcmin)</source>
        <translation>NP (分角)</translation>
    </message>
    <message>
        <source>Mel (arcmin)</source>
        <translation>Mel (分角)</translation>
    </message>
    <message>
        <source>Maz (arcmin)</source>
        <translation>Maz (分角)</translation>
    </message>
    <message>
        <source>Tilt (arcmin)</source>
        <translation>傾き (分角)</translation>
    </message>
</context>
<context>
    <name>AlignSelectionPage</name>
    <message>
        <source>Begin Alignment</source>
        <translation>アライメント開始</translation>
    </message>
</context>
<context>
    <name>AlignmentMenu</name>
    <message>
        <source>1-Star Alignment</source>
        <translation>1星アライメント</translation>
    </message>
    <message>
        <source>Brightest Star Alignment</source>
        <translation>輝星アライメント</translation>
    </message>
    <message>
        <source>North-Level Alignment</source>
        <translation>北・水平合わせ</translation>
    </message>
    <message>
        <source>2-Star Alignment</source>
        <translation>2星アライメント</translation>
    </message>
    <message>
        <source>3-Star Alignment</source>
        <translation>3星アライメント</translation>
    </message>
    <message>
        <source>Sync Samples</source>
        <translation>同期サンプル</translation>
    </message>
    <message>
        <source>Reset Alignment</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Mount</source>
        <translation>架台</translation>
    </message>
    <message>
        <source>Are you sure you want to reset alignment?</source>
        <translation>アライメントをリセットしてもよろしいですか？</translation>
    </message>
</context>
<context>
    <name>AltitudeLimitPage</name>
    <message>
        <source>Upper Go To Limit</source>
        <translation>導入上限高度</translation>
    </message>
    <message>
        <source>Lower Go To Limit</source>
        <translation>導入下限高度</translation>
    </message>
    <message>
        <source>Catalog Filter</source>
        <translation>カタログフィルター</translation>
    </message>
    <message>
        <source>Enable Catalog Filter to filter out objects below Lower Go To Limit from catalog.</source>
        <translation>カタログフィルターを有効にすると、導入下限高度より低い天体をカタログに表示しません。</translation>
    </message>
</context>
<context>
    <name>AutoHomePage</name>
    <message>
        <source>Dec Offset (Deg)</source>
        <translation>赤緯オフセット (度)</translation>
    </message>
    <message>
        <source>Enter a Dec offset from -180 to 180 degrees</source>
        <translation>-180〜180度の範囲で赤緯オフセットを入力してください</translation>
    </message>
    <message>
        <source>Auto Home in progress ...</source>
        <translation>オートホーム実行中 ...</translation>
    </message>
    <message>
        <source>Auto Home not supported</source>
        <translation>オートホームには対応していません</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
</context>
<context>
    <name>BacklashPage</name>
    <message>
        <source>R.A./Azimuth</source>
        <translation>赤経/方位</translation>
    </message>
    <message>
        <source>Dec/Altitude</source>
        <translation>赤緯/高度</translation>
    </message>
</context>
<context>
    <name>BaseAstroListPage</name>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>No objects</source>
        <translation>天体がありません</translation>
    </message>
</context>
<context>
    <name>CameraControlPage</name>
    <message>
        <source>Groups exposure finished</source>
        <translation>グループ撮影が完了しました</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>タイマー</translation>
    </message>
    <message>
        <source>Bulb</source>
        <translation>バルブ</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Exposure Groups</source>
        <translation>露出グループ</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>枚数</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>露出</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>間隔</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Bulb Shutter</source>
        <translation>バルブシャッター</translation>
    </message>
</context>
<context>
    <name>CatalogAstroListPage</name>
    <message>
        <source>No comet data. Download it with Update in the catalogue menu (the funnel above).</source>
        <translation>彗星データがありません。カタログメニュー (上のじょうごのアイコン) の「更新」でダウンロードしてください。</translation>
    </message>
    <message>
        <source>No objects</source>
        <translation>天体がありません</translation>
    </message>
</context>
<context>
    <name>CenteringPage</name>
    <message>
        <source>Manually Center</source>
        <translation>手動センタリング</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>目標</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>端末</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>センタリング</translation>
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
        <translation>シリアル</translation>
    </message>
    <message>
        <source>Resend Tries</source>
        <translation>再送回数</translation>
    </message>
    <message>
        <source>Read Timeout (ms)</source>
        <translation>読み取りタイムアウト (ms)</translation>
    </message>
    <message>
        <source>Server started</source>
        <translation>サーバーを起動しました</translation>
    </message>
    <message>
        <source>Server start failed</source>
        <translation>サーバーを起動できませんでした</translation>
    </message>
    <message>
        <source>Mount not connected</source>
        <translation>架台が接続されていません</translation>
    </message>
    <message>
        <source>Connect Settings</source>
        <translation>接続設定</translation>
    </message>
    <message>
        <source>Connection to mount</source>
        <translation>架台への接続</translation>
    </message>
    <message>
        <source>AZ/EQ Mode Mount</source>
        <translation>AZ/EQ両用架台</translation>
    </message>
    <message>
        <source>Prompt Mode</source>
        <translation>毎回確認</translation>
    </message>
    <message>
        <source>Use EQ</source>
        <translation>EQを使用</translation>
    </message>
    <message>
        <source>Use AZ</source>
        <translation>AZを使用</translation>
    </message>
    <message>
        <source>Connect on App Launch</source>
        <translation>アプリ起動時に接続</translation>
    </message>
    <message>
        <source>Emulator</source>
        <translation>エミュレーター</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>ネットワーク</translation>
    </message>
    <message>
        <source>Find Devices</source>
        <translation>デバイスを検索</translation>
    </message>
    <message>
        <source>Fixed IP</source>
        <translation>固定IP</translation>
    </message>
    <message>
        <source>Serial Port</source>
        <translation>シリアルポート</translation>
    </message>
    <message>
        <source>Max upgrade baud</source>
        <translation>高速化時の最大ボーレート</translation>
    </message>
    <message>
        <source>Connection to this app</source>
        <translation>このアプリへの接続</translation>
    </message>
    <message>
        <source>Mirazon App protocol port (TCP/UDP)</source>
        <translation>Mirazonアプリプロトコルのポート (TCP/UDP)</translation>
    </message>
    <message>
        <source>Mirazon Communication Protocol port (TCP)</source>
        <translation>Mirazon通信プロトコルのポート (TCP)</translation>
    </message>
    <message>
        <source>Stellarium protocol port (TCP)</source>
        <translation>Stellariumプロトコルのポート (TCP)</translation>
    </message>
    <message>
        <source>No serial ports found</source>
        <translation>シリアルポートが見つかりません</translation>
    </message>
</context>
<context>
    <name>DebugLogPage</name>
    <message>
        <source>Copy to Clipboard</source>
        <translation>クリップボードにコピー</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
</context>
<context>
    <name>DeepSkyMenu</name>
    <message>
        <source>Catalog</source>
        <translation>カタログ</translation>
    </message>
    <message>
        <source>Messier</source>
        <translation>メシエ</translation>
    </message>
    <message>
        <source>Caldwell</source>
        <translation>コールドウェル</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>番号</translation>
    </message>
    <message>
        <source>Enter a catalog number from 1 to 10000</source>
        <translation>1〜10000のカタログ番号を入力してください</translation>
    </message>
    <message>
        <source>No object with this number</source>
        <translation>この番号の天体はありません</translation>
    </message>
    <message>
        <source>Go To</source>
        <translation>導入</translation>
    </message>
    <message>
        <source>More ...</source>
        <translation>その他 ...</translation>
    </message>
    <message>
        <source>Named Deep Sky Objects</source>
        <translation>固有名のある星雲・星団・銀河</translation>
    </message>
    <message>
        <source>Go To is not allowed for this object now: it is outside the altitude limits or too near the Sun.</source>
        <translation>現在この天体は導入できません。高度制限の範囲外か、太陽に近すぎます。</translation>
    </message>
</context>
<context>
    <name>DevSettingPage</name>
    <message>
        <source>Speed Compensation (±ppm) info</source>
        <translation>速度補正 (±ppm) の情報</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>読み取り</translation>
    </message>
    <message>
        <source>AutoAlign Tracking Stable Ms</source>
        <translation>自動アライメント 追尾安定待ち (ms)</translation>
    </message>
    <message>
        <source>Test Trail Points</source>
        <translation>軌跡点のテスト</translation>
    </message>
    <message>
        <source>AZ Tracking Test</source>
        <translation>AZ追尾テスト</translation>
    </message>
    <message>
        <source>Trail Points send speed</source>
        <translation>軌跡点の送信速度</translation>
    </message>
    <message>
        <source>Angle string more precision</source>
        <translation>角度を高精度で表示</translation>
    </message>
    <message>
        <source>PAE Algorithm</source>
        <translation>PAEアルゴリズム</translation>
    </message>
    <message>
        <source>No PAE</source>
        <translation>PAEなし</translation>
    </message>
    <message>
        <source>Save camera photos</source>
        <translation>カメラ画像を保存</translation>
    </message>
    <message>
        <source>Debug Log</source>
        <translation>デバッグログ</translation>
    </message>
    <message>
        <source>No speed compensation details: connect to a mount&apos;s motor controller</source>
        <translation>速度補正の詳細がありません: 架台のモーターコントローラーに接続してください</translation>
    </message>
    <message>
        <source>No speed compensation details: the emulated mount has no motor controller</source>
        <translation>速度補正の詳細がありません: エミュレートされた架台にはモーターコントローラーがありません</translation>
    </message>
</context>
<context>
    <name>ExposureGroupPage</name>
    <message>
        <source>Exposure Group</source>
        <translation>露出グループ</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>枚数</translation>
    </message>
    <message>
        <source>Enter a number of photos from 1 to 999999</source>
        <translation>1〜999999の枚数を入力してください</translation>
    </message>
    <message>
        <source>Exposure (Sec)</source>
        <translation>露出 (秒)</translation>
    </message>
    <message>
        <source>Enter the exposure in seconds, from 1 to 999999</source>
        <translation>露出時間を1〜999999の秒数で入力してください</translation>
    </message>
    <message>
        <source>Photo Pause (Sec)</source>
        <translation>撮影間隔 (秒)</translation>
    </message>
    <message>
        <source>Enter the pause in seconds, from 1 to 999999</source>
        <translation>撮影間隔を1〜999999の秒数で入力してください</translation>
    </message>
</context>
<context>
    <name>HibernatePage</name>
    <message>
        <source>Mount</source>
        <translation>架台</translation>
    </message>
    <message>
        <source>Hibernate data saved. You can now power off the mount. If instead you move the mount, hibernate data will be removed.</source>
        <translation>ハイバネートデータを保存しました。架台の電源を切ってかまいません。電源を切らずに架台を動かすと、ハイバネートデータは削除されます。</translation>
    </message>
    <message>
        <source>Hibernate data saved</source>
        <translation>ハイバネートデータを保存しました</translation>
    </message>
    <message>
        <source>No hibernate data</source>
        <translation>ハイバネートデータなし</translation>
    </message>
    <message>
        <source>At current position</source>
        <translation>現在位置で</translation>
    </message>
    <message>
        <source>At home position</source>
        <translation>ホームポジションで</translation>
    </message>
    <message>
        <source>Hibernate saves the state of the mount to the app before you turn the mount off.</source>
        <translation>ハイバネートは、架台の電源を切る前に架台の状態をアプリに保存します。</translation>
    </message>
    <message>
        <source>You can optionally move the mount to its home position before hibernating.</source>
        <translation>必要に応じて、ハイバネートの前に架台をホームポジションへ移動できます。</translation>
    </message>
</context>
<context>
    <name>IdentifyPage</name>
    <message>
        <source>Cannot read mount position</source>
        <translation>架台の位置を読み取れません</translation>
    </message>
    <message>
        <source>Telescope Orientation</source>
        <translation>望遠鏡の向き</translation>
    </message>
    <message>
        <source>Device Orientation</source>
        <translation>デバイスの向き</translation>
    </message>
    <message>
        <source>Azimuth/Altitude</source>
        <translation>方位/高度</translation>
    </message>
    <message>
        <source>R.A./Dec</source>
        <translation>赤経/赤緯</translation>
    </message>
    <message>
        <source>Objects Nearby</source>
        <translation>近くの天体</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
</context>
<context>
    <name>InstructionStepPage</name>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
</context>
<context>
    <name>LocationUpdater</name>
    <message>
        <source>Location Updated</source>
        <translation>観測地を更新しました</translation>
    </message>
</context>
<context>
    <name>MagnitudeLimitPage</name>
    <message>
        <source>Enter a magnitude from -99.0 to 99.0</source>
        <translation>-99.0〜99.0の等級を入力してください</translation>
    </message>
    <message>
        <source>Magnitude Filter</source>
        <translation>等級フィルター</translation>
    </message>
    <message>
        <source>Faintest Star</source>
        <translation>恒星の限界等級</translation>
    </message>
    <message>
        <source>Faintest Other</source>
        <translation>その他の限界等級</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Alignment</source>
        <translation>アライメント</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>星</translation>
    </message>
    <message>
        <source>Deep Sky</source>
        <translation>星雲・星団</translation>
    </message>
    <message>
        <source>Utility</source>
        <translation>ユーティリティ</translation>
    </message>
    <message>
        <source>User Objects</source>
        <translation>ユーザー天体</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
</context>
<context>
    <name>ObjectInfoPage</name>
    <message>
        <source>Altitude outside of limits</source>
        <translation>高度が制限範囲外です</translation>
    </message>
    <message>
        <source>Too close to Sun</source>
        <translation>太陽に近すぎます</translation>
    </message>
    <message>
        <source>Go To</source>
        <translation>導入</translation>
    </message>
    <message>
        <source>Point and Track</source>
        <translation>導入して追尾</translation>
    </message>
</context>
<context>
    <name>PMSharingPage</name>
    <message>
        <source>Pointing Model Sharing</source>
        <translation>ポインティングモデルの共有</translation>
    </message>
    <message>
        <source>Share my pointing model</source>
        <translation>自分のポインティングモデルを共有</translation>
    </message>
    <message>
        <source>My alignment</source>
        <translation>自分のアライメント</translation>
    </message>
    <message>
        <source>Default alignment</source>
        <translation>デフォルトのアライメント</translation>
    </message>
    <message>
        <source>Remote Port</source>
        <translation>リモートポート</translation>
    </message>
    <message>
        <source>Pointing model from another device</source>
        <translation>他の端末のポインティングモデル</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>読み込み</translation>
    </message>
    <message>
        <source>Pointing model sharing</source>
        <translation>ポインティングモデルの共有</translation>
    </message>
    <message>
        <source>Load pointing model from another device and overwrite local data?</source>
        <translation>他の端末のポインティングモデルを読み込み、この端末のデータを上書きしますか？</translation>
    </message>
</context>
<context>
    <name>PolarScopeDrawing</name>
    <message>
        <source>Northern Hemisphere</source>
        <translation>北半球</translation>
    </message>
    <message>
        <source>Southern Hemisphere</source>
        <translation>南半球</translation>
    </message>
</context>
<context>
    <name>PolarScopePage</name>
    <message>
        <source>Polar Clock Utility</source>
        <translation>極軸時計</translation>
    </message>
    <message>
        <source>Polar Scope Illuminator</source>
        <translation>極軸望遠鏡の照明</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
</context>
<context>
    <name>PopupConnect</name>
    <message>
        <source>No Device Found</source>
        <translation>デバイスが見つかりません</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>PopupFilter</name>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>恒星</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Sort By</source>
        <translation>並べ替え</translation>
    </message>
    <message>
        <source>Magnitude</source>
        <translation>等級</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>フィルター</translation>
    </message>
    <message>
        <source>Altitude</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Catalog Download</source>
        <translation>カタログのダウンロード</translation>
    </message>
    <message>
        <source>Last updated</source>
        <translation>最終更新</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Source: IAU Minor Planet Center</source>
        <translation>出典: IAU小惑星センター</translation>
    </message>
</context>
<context>
    <name>PopupGoTo</name>
    <message>
        <source>Go To</source>
        <translation>導入</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>PopupLoadParkData</name>
    <message>
        <source>Hibernate data present. Restore state to mount?</source>
        <translation>ハイバネートデータがあります。架台の状態を復元しますか？</translation>
    </message>
    <message>
        <source>Clear data</source>
        <translation>データを消去</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>復元</translation>
    </message>
</context>
<context>
    <name>PopupMountMode</name>
    <message>
        <source>Mount Mode</source>
        <translation>架台モード</translation>
    </message>
    <message>
        <source>Alt-Az Mode</source>
        <translation>経緯台モード</translation>
    </message>
    <message>
        <source>Equatorial Mode</source>
        <translation>赤道儀モード</translation>
    </message>
</context>
<context>
    <name>PopupObsSun</name>
    <message>
        <source>Danger</source>
        <translation>危険</translation>
    </message>
    <message>
        <source>Never use your telescope to look directly at the Sun. Permanent eye damage will result. Use a proper solar filter firmly mounted on the front of the telescope for viewing the Sun. When observing the Sun, place a dust cap over your finderscope or remove it to protect you from accidental exposure. Never use an eyepiece-type solar filter and never use your telescope to project sunlight onto another surface, the internal heat build-up will damage the telescope optical elements.</source>
        <translation>望遠鏡で太陽を直接見ないでください。目に回復不能な障害を負います。太陽を見るときは、望遠鏡の対物側にしっかり取り付けた適切な太陽フィルターを使用してください。太陽観測中は、ファインダーにキャップをするか取り外して、誤って太陽光を見ないようにしてください。接眼部に取り付けるタイプの太陽フィルターは絶対に使用しないでください。また、望遠鏡で太陽光を別の面に投影しないでください。内部にこもった熱で望遠鏡の光学素子が損傷します。</translation>
    </message>
    <message>
        <source>Confirm allowing Sun observation?</source>
        <translation>太陽観測を許可しますか？</translation>
    </message>
    <message>
        <source>Enter the sum as a whole number</source>
        <translation>合計を整数で入力してください</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>PpecPage</name>
    <message>
        <source>PPEC Training</source>
        <translation>PPEC学習</translation>
    </message>
    <message>
        <source>Supported</source>
        <translation>対応</translation>
    </message>
    <message>
        <source>Unsupported</source>
        <translation>非対応</translation>
    </message>
    <message>
        <source>Training time required</source>
        <translation>必要な学習時間</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
</context>
<context>
    <name>SettingsMenu</name>
    <message>
        <source>User Interface</source>
        <translation>UI設定</translation>
    </message>
    <message>
        <source>Connect Settings</source>
        <translation>接続設定</translation>
    </message>
    <message>
        <source>Mirazon Wi-Fi</source>
        <translation>Mirazon Wi-Fi</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>観測地</translation>
    </message>
    <message>
        <source>Altitude Limit</source>
        <translation>高度制限</translation>
    </message>
    <message>
        <source>Backlash</source>
        <translation>バックラッシュ</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>詳細設定</translation>
    </message>
</context>
<context>
    <name>StarMenu</name>
    <message>
        <source>Solar System</source>
        <translation>太陽系</translation>
    </message>
    <message>
        <source>Named Star</source>
        <translation>固有名のある恒星</translation>
    </message>
    <message>
        <source>Double Star</source>
        <translation>二重星</translation>
    </message>
    <message>
        <source>Comet</source>
        <translation>彗星</translation>
    </message>
</context>
<context>
    <name>SunWarningBanner</name>
    <message>
        <source>To avoid eye injury, only use a certified solar telescope to look at the Sun.</source>
        <translation>目の障害を防ぐため、太陽は認証された太陽望遠鏡でのみ見てください。</translation>
    </message>
</context>
<context>
    <name>SyncSamplesPage</name>
    <message>
        <source>Minimum Quality</source>
        <translation>最低品質</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>サンプル</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>No Samples</source>
        <translation>サンプルなし</translation>
    </message>
</context>
<context>
    <name>TestAZTrackingPage</name>
    <message>
        <source>Enter a decimal number, for example 0.05</source>
        <translation>小数を入力してください (例: 0.05)</translation>
    </message>
    <message>
        <source>AZ tracking parameter</source>
        <translation>AZ追尾パラメーター</translation>
    </message>
    <message>
        <source>Axis 1</source>
        <translation>第1軸</translation>
    </message>
    <message>
        <source>Axis 2</source>
        <translation>第2軸</translation>
    </message>
</context>
<context>
    <name>TestTrailPointsPage</name>
    <message>
        <source>The generated trail moves in hour angle from HA start to HA end and does not move in Dec.</source>
        <translation>生成される軌跡は時角方向にHA開始からHA終了まで動き、赤緯方向には動きません。</translation>
    </message>
    <message>
        <source>HA Abs Rate (Deg/sec)</source>
        <translation>HA速度の絶対値 (度/秒)</translation>
    </message>
    <message>
        <source>Points interval (millisec)</source>
        <translation>点の間隔 (ミリ秒)</translation>
    </message>
    <message>
        <source>HA start (deg)</source>
        <translation>HA開始 (度)</translation>
    </message>
    <message>
        <source>HA end (deg)</source>
        <translation>HA終了 (度)</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Make test trail points and track.</source>
        <translation>テスト用の軌跡点を作成して追尾します。</translation>
    </message>
    <message>
        <source>Enter a rate above 0, up to 1000 degrees per second</source>
        <translation>0より大きく1000以下の速度 (度/秒) を入力してください</translation>
    </message>
    <message>
        <source>Enter a whole number of milliseconds from 1</source>
        <translation>1以上の整数でミリ秒数を入力してください</translation>
    </message>
    <message>
        <source>Enter an hour angle from -180 to 180 degrees</source>
        <translation>-180〜180度の範囲で時角を入力してください</translation>
    </message>
</context>
<context>
    <name>TonightBestPage</name>
    <message>
        <source>Deep Sky</source>
        <translation>星雲・星団</translation>
    </message>
    <message>
        <source>Planet</source>
        <translation>惑星</translation>
    </message>
    <message>
        <source>Double Star</source>
        <translation>二重星</translation>
    </message>
</context>
<context>
    <name>TrackingPage</name>
    <message>
        <source>No Tracking</source>
        <translation>追尾なし</translation>
    </message>
    <message>
        <source>Sidereal</source>
        <translation>恒星時</translation>
    </message>
    <message>
        <source>Lunar</source>
        <translation>月</translation>
    </message>
    <message>
        <source>Solar</source>
        <translation>太陽</translation>
    </message>
    <message>
        <source>Point and Track</source>
        <translation>導入して追尾</translation>
    </message>
    <message>
        <source>PPEC Playback</source>
        <translation>PPEC再生</translation>
    </message>
    <message>
        <source>Playback requires up to %1 minutes to become stable</source>
        <translation>再生が安定するまで最大%1分かかります</translation>
    </message>
</context>
<context>
    <name>TrailPointsPopup</name>
    <message>
        <source>Go To</source>
        <translation>導入</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>待機中</translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation>追尾中</translation>
    </message>
    <message>
        <source>Warning: manual EQ flipping mode</source>
        <translation>警告: EQ反転モードが手動です</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>UI_DmsInput</name>
    <message>
        <source>%1: enter whole units from %2 to %3, minutes 0 to 59 and seconds below 60</source>
        <translation>%1: %2〜%3の整数、分は0〜59、秒は60未満で入力してください</translation>
    </message>
</context>
<context>
    <name>UI_MainHeader</name>
    <message>
        <source>Connect</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>Alt-Az Mode</source>
        <translation>経緯台モード</translation>
    </message>
    <message>
        <source>Equatorial Mode</source>
        <translation>赤道儀モード</translation>
    </message>
</context>
<context>
    <name>UI_NumberField</name>
    <message>
        <source>Enter a number from %1 to %2</source>
        <translation>%1〜%2の数値を入力してください</translation>
    </message>
    <message>
        <source>Enter a whole number from %1 to %2</source>
        <translation>%1〜%2の整数を入力してください</translation>
    </message>
</context>
<context>
    <name>UiBlockingMessage</name>
    <message>
        <source>Please wait</source>
        <translation>お待ちください</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>UserInterfacePage</name>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>On</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Night Mode</source>
        <translation>ナイトモード</translation>
    </message>
    <message>
        <source>Footer Padding</source>
        <translation>フッターの余白</translation>
    </message>
    <message>
        <source>Vibration</source>
        <translation>バイブレーション</translation>
    </message>
    <message>
        <source>Keep screen on</source>
        <translation>画面を常にオン</translation>
    </message>
</context>
<context>
    <name>UserObjectPage</name>
    <message>
        <source>Enter a name to save the object under</source>
        <translation>保存する名前を入力してください</translation>
    </message>
    <message>
        <source>R.A.</source>
        <translation>赤経</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>赤緯</translation>
    </message>
    <message>
        <source>Axis1</source>
        <translation>第1軸</translation>
    </message>
    <message>
        <source>Axis2</source>
        <translation>第2軸</translation>
    </message>
    <message>
        <source>Cannot read mount position</source>
        <translation>架台の位置を読み取れません</translation>
    </message>
    <message>
        <source>Altitude out of limits</source>
        <translation>高度が制限範囲外です</translation>
    </message>
    <message>
        <source>Object Name</source>
        <translation>目標名</translation>
    </message>
    <message>
        <source>Current object</source>
        <translation>現在の目標</translation>
    </message>
    <message>
        <source>Go To</source>
        <translation>導入</translation>
    </message>
    <message>
        <source>R.A.: enter hours from 0 to 24, minutes 0 to 59 and seconds below 60</source>
        <translation>赤経: 時は0〜24、分は0〜59、秒は60未満で入力してください</translation>
    </message>
    <message>
        <source>Dec: enter degrees from -180 to 180, minutes 0 to 59 and seconds below 60</source>
        <translation>赤緯: 度は-180〜180、分は0〜59、秒は60未満で入力してください</translation>
    </message>
    <message>
        <source>Axis1: enter degrees from -540 to 540, minutes 0 to 59 and seconds below 60</source>
        <translation>第1軸: 度は-540〜540、分は0〜59、秒は60未満で入力してください</translation>
    </message>
    <message>
        <source>Axis2: enter degrees from -540 to 540, minutes 0 to 59 and seconds below 60</source>
        <translation>第2軸: 度は-540〜540、分は0〜59、秒は60未満で入力してください</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>目標一覧</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>読み込み</translation>
    </message>
</context>
<context>
    <name>UserObjectsMenu</name>
    <message>
        <source>Celestial Objects</source>
        <translation>天体</translation>
    </message>
    <message>
        <source>Terrestrial Objects</source>
        <translation>地上の目標</translation>
    </message>
</context>
<context>
    <name>UtilityMenu</name>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation>追尾</translation>
    </message>
    <message>
        <source>Tonight&apos;s Best</source>
        <translation>今夜のおすすめ</translation>
    </message>
    <message>
        <source>Hibernate</source>
        <translation>ハイバネート</translation>
    </message>
    <message>
        <source>PM Sharing</source>
        <translation>モデル共有</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>詳細設定</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Opening page in external app...</source>
        <translation>外部アプリでページを開いています...</translation>
    </message>
    <message>
        <source>Point and Go</source>
        <translation>ポイント＆ゴー</translation>
    </message>
    <message>
        <source>Identify</source>
        <translation>天体の識別</translation>
    </message>
</context>
<context>
    <name>WifiConfigPage</name>
    <message>
        <source>Open</source>
        <translation>オープン</translation>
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
        <translation>アクセスポイント</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>ステーション</translation>
    </message>
    <message>
        <source>Connected via %1 network</source>
        <translation>%1 ネットワーク経由で接続中</translation>
    </message>
    <message>
        <source>WiFi Network</source>
        <translation>Wi-Fiネットワーク</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Modify Access Point</source>
        <translation>アクセスポイントの変更</translation>
    </message>
    <message>
        <source>Access Point Mode</source>
        <translation>アクセスポイントモード</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>Read default AP settings</source>
        <translation>AP初期設定を読み取る</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>セキュリティ</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>チャンネル</translation>
    </message>
    <message>
        <source>Modify Station</source>
        <translation>ステーションの変更</translation>
    </message>
    <message>
        <source>Station Mode</source>
        <translation>ステーションモード</translation>
    </message>
    <message>
        <source>(Unavailable)</source>
        <translation>(利用不可)</translation>
    </message>
    <message>
        <source>Both SSID and Password are case-sensitive</source>
        <translation>SSIDとパスワードは大文字と小文字が区別されます</translation>
    </message>
    <message>
        <source>Use DHCP</source>
        <translation>DHCPを使用</translation>
    </message>
    <message>
        <source>Fixed IP</source>
        <translation>固定IP</translation>
    </message>
    <message>
        <source>Read settings</source>
        <translation>設定を読み取る</translation>
    </message>
    <message>
        <source>Settings written</source>
        <translation>設定を書き込みました</translation>
    </message>
    <message>
        <source>Failed to write settings</source>
        <translation>設定を書き込めませんでした</translation>
    </message>
    <message>
        <source>Intermediate Wi-Fi setting written.</source>
        <translation>暫定のWi-Fi設定を書き込みました。</translation>
    </message>
    <message>
        <source>Please re-connect Wi-Fi to %1 network.</source>
        <translation>Wi-Fiを %1 ネットワークに再接続してください。</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>reading the mode</source>
        <translation>モードの読み取り</translation>
    </message>
    <message>
        <source>reading the access point</source>
        <translation>アクセスポイントの読み取り</translation>
    </message>
    <message>
        <source>reading the station</source>
        <translation>ステーションの読み取り</translation>
    </message>
    <message>
        <source>writing the mode</source>
        <translation>モードの書き込み</translation>
    </message>
    <message>
        <source>writing the access point</source>
        <translation>アクセスポイントの書き込み</translation>
    </message>
    <message>
        <source>writing the station&apos;s network</source>
        <translation>ステーションのネットワークの書き込み</translation>
    </message>
    <message>
        <source>writing the station&apos;s address</source>
        <translation>ステーションのアドレスの書き込み</translation>
    </message>
    <message>
        <source>The Wi-Fi module gave no usable answer (%1).</source>
        <translation>Wi-Fiモジュールから使える応答がありませんでした（%1）。</translation>
    </message>
    <message>
        <source>The Wi-Fi module did not answer (%1).</source>
        <translation>Wi-Fiモジュールが応答しませんでした（%1）。</translation>
    </message>
</context>
<context>
    <name>mount</name>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>The exposure must be a whole number of seconds, at least 1</source>
        <translation>露出時間は1以上の整数秒にしてください</translation>
    </message>
    <message>
        <source>The pause must be a whole number of seconds, at least 1</source>
        <translation>撮影間隔は1以上の整数秒にしてください</translation>
    </message>
    <message>
        <source>At least 1 photo</source>
        <translation>1枚以上</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>恒星</translation>
    </message>
    <message>
        <source>DSO</source>
        <translation>星雲・星団</translation>
    </message>
    <message>
        <source>Solar System</source>
        <translation>太陽系</translation>
    </message>
    <message>
        <source>Magnitude</source>
        <translation>等級</translation>
    </message>
    <message>
        <source>R.A.</source>
        <translation>赤経</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>赤緯</translation>
    </message>
    <message>
        <source>Axis1</source>
        <translation>第1軸</translation>
    </message>
    <message>
        <source>Axis2</source>
        <translation>第2軸</translation>
    </message>
    <message>
        <source>Current object</source>
        <translation>現在の目標</translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <translation>%1 は数値ではありません</translation>
    </message>
    <message>
        <source>Sync refused: the position is not a number</source>
        <translation>同期できません: 位置が数値ではありません</translation>
    </message>
    <message>
        <source>Tracking refused: the target position is not a number</source>
        <translation>追尾できません: 目標位置が数値ではありません</translation>
    </message>
    <message>
        <source>Tracking refused: the target is too close to the Sun</source>
        <translation>追尾できません: 目標が太陽に近すぎます</translation>
    </message>
    <message>
        <source>Tracking refused: the target is outside the altitude limits</source>
        <translation>追尾できません: 目標が高度制限の範囲外です</translation>
    </message>
    <message>
        <source>Go-To refused: the target position is not a number</source>
        <translation>導入できません: 目標位置が数値ではありません</translation>
    </message>
    <message>
        <source>Slew refused: the speed is not a number</source>
        <translation>移動できません: 速度が数値ではありません</translation>
    </message>
    <message>
        <source>Park target</source>
        <translation>パーク位置</translation>
    </message>
    <message>
        <source>Park refused: the park position is not a number</source>
        <translation>パークできません: パーク位置が数値ではありません</translation>
    </message>
    <message>
        <source>Hibernate data removed</source>
        <translation>ハイバネートデータを削除しました</translation>
    </message>
    <message>
        <source>The mount does not answer and was disconnected. It may still be tracking, slewing or finishing a Go-To at its last command: connect again to control it.</source>
        <translation>架台が応答しないため切断しました。最後のコマンドのまま追尾、移動、または導入を続けている可能性があります：操作するには再接続してください。</translation>
    </message>
    <message>
        <source>The mount restarted and lost its position: connect again. Tracking and any Go-To have stopped.</source>
        <translation>架台が再起動して位置を失いました：再接続してください。追尾と導入は停止しました。</translation>
    </message>
    <message>
        <source>The mount did not confirm that it stopped as it was disconnected: it may still be moving. Check the telescope, and switch the mount off if it moves.</source>
        <translation>切断時に架台が停止を確認しませんでした。まだ動いている可能性があります。望遠鏡を確認し、動いている場合は架台の電源を切ってください。</translation>
    </message>
    <message>
        <source>The second axis was moving when the mount was connected and has been stopped.</source>
        <translation>接続時に架台の第2軸が動いていたため、停止しました。</translation>
    </message>
    <message>
        <source>The first axis was moving when the mount was connected and has been stopped.</source>
        <translation>接続時に架台の第1軸が動いていたため、停止しました。</translation>
    </message>
    <message>
        <source>The mount was moving when it was connected and has been stopped.</source>
        <translation>接続時に架台が動いていたため、停止しました。</translation>
    </message>
    <message>
        <source>Auto-home refused: the offset is not a number</source>
        <translation>オートホームできません: オフセットが数値ではありません</translation>
    </message>
    <message>
        <source>Trail refused: it cannot be followed</source>
        <translation>軌跡を受け付けません: 追従できない軌跡です</translation>
    </message>
    <message>
        <source>Trail refused: a point is not a number</source>
        <translation>軌跡を受け付けません: 数値でない点があります</translation>
    </message>
    <message>
        <source>Trail refused: a point is too close to the Sun</source>
        <translation>軌跡を受け付けません: 太陽に近すぎる点があります</translation>
    </message>
    <message>
        <source>Automatic alignment is not available</source>
        <translation>自動アライメントは利用できません</translation>
    </message>
    <message>
        <source>Go-To refused: the target is too close to the Sun</source>
        <translation>導入できません: 目標が太陽に近すぎます</translation>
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
        <translation>{0} 自動アライメントを開始します。{1} 点</translation>
    </message>
    <message>
        <source>At rough initial position {0}. Tracking...</source>
        <translation>おおよその初期位置 {0} に到達しました。追尾中...</translation>
    </message>
    <message>
        <source>Reading {0} sensor...</source>
        <translation>{0} センサーを読み取り中...</translation>
    </message>
    <message>
        <source>Failed to read {0} sensor</source>
        <translation>{0} センサーを読み取れませんでした</translation>
    </message>
    <message>
        <source>Sensor {0} at {1} deg. Moving {2} deg...</source>
        <translation>センサー {0}: {1} 度。{2} 度移動中...</translation>
    </message>
    <message>
        <source>Skipping {0} because near pole. ({1} deg)</source>
        <translation>極に近いため {0} をスキップします。({1} 度)</translation>
    </message>
    <message>
        <source>Target at {0}. Slewing...</source>
        <translation>目標は {0}。移動中...</translation>
    </message>
    <message>
        <source>Waiting {0} ms until tracking is stable...</source>
        <translation>追尾が安定するまで {0} ms 待機中...</translation>
    </message>
    <message>
        <source>Stellarium Target</source>
        <translation>Stellariumの目標</translation>
    </message>
    <message>
        <source>Alignment data and location loaded</source>
        <translation>アライメントデータと観測地を読み込みました</translation>
    </message>
    <message>
        <source>Communication error</source>
        <translation>通信エラー</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>接続中</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>接続済み</translation>
    </message>
    <message>
        <source>Cannot Connect</source>
        <translation>接続できません</translation>
    </message>
    <message>
        <source>Disconnecting</source>
        <translation>切断中</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>切断済み</translation>
    </message>
    <message>
        <source>Cannot detect mount mode</source>
        <translation>架台モードを検出できません</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>切断</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>Pointing model does not match mount</source>
        <translation>ポインティングモデルが架台と一致しません</translation>
    </message>
    <message>
        <source>Pointing model loaded</source>
        <translation>ポインティングモデルを読み込みました</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>品質</translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation>座標</translation>
    </message>
    <message>
        <source>Azimuth/Altitude</source>
        <translation>方位/高度</translation>
    </message>
    <message>
        <source>H.A./Dec</source>
        <translation>時角/赤緯</translation>
    </message>
    <message>
        <source>R.A./Dec</source>
        <translation>赤経/赤緯</translation>
    </message>
    <message>
        <source>Axis</source>
        <translation>軸</translation>
    </message>
    <message>
        <source>Polaris</source>
        <translation>北極星</translation>
    </message>
    <message>
        <source>Clock Position</source>
        <translation>時計位置</translation>
    </message>
    <message>
        <source>Hour Angle</source>
        <translation>時角</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時刻</translation>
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
        <translation>現地時刻</translation>
    </message>
    <message>
        <source>Greenwich Time</source>
        <translation>グリニッジ時刻</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>アライメント</translation>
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
        <translation>傾き</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>App</source>
        <translation>アプリ</translation>
    </message>
    <message>
        <source>Motor Board</source>
        <translation>モーター基板</translation>
    </message>
    <message>
        <source>Basic Information</source>
        <translation>基本情報</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>R.A./Dec (now)</source>
        <translation>赤経/赤緯 (今期分点)</translation>
    </message>
    <message>
        <source>R.A./Dec (J2000)</source>
        <translation>赤経/赤緯 (J2000)</translation>
    </message>
    <message>
        <source>H.A./Dec (apparent)</source>
        <translation>時角/赤緯 (視位置)</translation>
    </message>
    <message>
        <source>Azimuth/Altitude (apparent)</source>
        <translation>方位/高度 (視位置)</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>出没</translation>
    </message>
    <message>
        <source>Rise Time</source>
        <translation>出の時刻</translation>
    </message>
    <message>
        <source>Transit Time</source>
        <translation>南中時刻</translation>
    </message>
    <message>
        <source>Set Time</source>
        <translation>入りの時刻</translation>
    </message>
    <message>
        <source>Always above horizon</source>
        <translation>常に地平線上</translation>
    </message>
    <message>
        <source>Always below horizon</source>
        <translation>常に地平線下</translation>
    </message>
    <message>
        <source>Too close to Sun</source>
        <translation>太陽に近すぎます</translation>
    </message>
    <message>
        <source>Altitude outside of limits</source>
        <translation>高度が制限範囲外です</translation>
    </message>
    <message>
        <source>Device orientation</source>
        <translation>端末の向き</translation>
    </message>
    <message>
        <source>No measured Mel Maz. Please perform alignment with 2 or 3 stars.</source>
        <translation>Mel、Mazの測定値がありません。2スターまたは3スターアライメントを実行してください。</translation>
    </message>
    <message>
        <source>Error: Cannot read axis coordinates</source>
        <translation>エラー: 軸座標を読み取れません</translation>
    </message>
    <message>
        <source>Polar alignment finished</source>
        <translation>極軸合わせが完了しました</translation>
    </message>
    <message>
        <source>Failed to update alignment data</source>
        <translation>アライメントデータを更新できませんでした</translation>
    </message>
    <message>
        <source>Alignment failed: the mount position could not be read</source>
        <translation>アライメントに失敗しました: 架台の位置を読み取れませんでした</translation>
    </message>
    <message>
        <source>Alignment failed: a star is too close to the pole</source>
        <translation>アライメントに失敗しました: 星が極に近すぎます</translation>
    </message>
    <message>
        <source>Alignment failed: the stars are too close together</source>
        <translation>アライメントに失敗しました: 星どうしが近すぎます</translation>
    </message>
    <message>
        <source>Alignment failed: the stars are almost opposite each other</source>
        <translation>アライメントに失敗しました: 星がほぼ正反対の位置にあります</translation>
    </message>
    <message>
        <source>Alignment failed: these stars cannot fix the pointing model. Choose other stars</source>
        <translation>アライメントに失敗しました: これらの星ではポインティングモデルを決定できません。別の星を選んでください</translation>
    </message>
    <message>
        <source>Alignment failed: these stars cannot show the collimation error. Choose stars at other declinations</source>
        <translation>アライメントに失敗しました: これらの星ではコリメーション誤差を求められません。赤緯の異なる星を選んでください</translation>
    </message>
    <message>
        <source>Alignment failed: the readings do not fit these stars. Check that each star was centred</source>
        <translation>アライメントに失敗しました: 読み取り値がこれらの星と一致しません。各星が視野中心に導入されたか確認してください</translation>
    </message>
    <message>
        <source>2-Star Alignment</source>
        <translation>2星アライメント</translation>
    </message>
    <message>
        <source>3-Star Alignment</source>
        <translation>3星アライメント</translation>
    </message>
    <message>
        <source>Brightest Star Alignment</source>
        <translation>輝星アライメント</translation>
    </message>
    <message>
        <source>North-Level Alignment</source>
        <translation>北・水平合わせ</translation>
    </message>
    <message>
        <source>1-Star Alignment</source>
        <translation>1星アライメント</translation>
    </message>
    <message>
        <source>Choose 1st Star</source>
        <translation>1番目の星を選択</translation>
    </message>
    <message>
        <source>Choose 2nd Star</source>
        <translation>2番目の星を選択</translation>
    </message>
    <message>
        <source>Choose 3rd Star</source>
        <translation>3番目の星を選択</translation>
    </message>
    <message>
        <source>Level your telescope and point it to north.</source>
        <translation>望遠鏡を水平にして北に向けてください。</translation>
    </message>
    <message>
        <source>Adjust %s of mount to bring star to center of eyepiece</source>
        <translation>架台の%sを調整して、星を接眼レンズの視野中心に入れてください</translation>
    </message>
    <message>
        <source>Azimuth</source>
        <translation>方位</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>緯度</translation>
    </message>
    <message>
        <source>Choose Polar Align Star</source>
        <translation>極軸合わせに使う星を選択</translation>
    </message>
    <message>
        <source>The mount does not answer</source>
        <translation>架台が応答しません</translation>
    </message>
    <message>
        <source>Sync refused: too near the pole to correct the pointing</source>
        <translation>同期できません: 極に近すぎるため指向を補正できません</translation>
    </message>
    <message>
        <source>Sync refused: there is no pointing model yet</source>
        <translation>同期できません: 指向モデルがまだありません</translation>
    </message>
    <message>
        <source>Sync refused: the samples do not fit one pointing model</source>
        <translation>同期できません: サンプルが一つの指向モデルに合いません</translation>
    </message>
    <message>
        <source>Not followed: no point could be reached in time</source>
        <translation>追従しませんでした: 時間内に到達できる点がありません</translation>
    </message>
</context>
</TS>
