<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="ja_JP">
<context>
    <name>KelvGeneralSettings</name>
    <message>
        <source>Please restart Kelvari to apply language setting.</source>
        <translation>言語設定を適用するには Kelvari を再起動してください。</translation>
    </message>
</context>
<context>
    <name>KelvGeneralSettingsClass</name>
    <message>
        <source>General Settings</source>
        <translation>一般設定</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>言語:</translation>
    </message>
</context>
<context>
    <name>KelvInteractionSettingsClass</name>
    <message>
        <source>Interaction Settings</source>
        <translation>操作設定</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>ヒストグラム</translation>
    </message>
    <message>
        <source>Enable real-time histogram update.</source>
        <translation>ヒストグラムをリアルタイムで更新する。</translation>
    </message>
    <message>
        <source>Pixel Sampling (5,000 to 1,000,000):</source>
        <translation>ピクセルサンプリング (5,000～1,000,000):</translation>
    </message>
    <message>
        <source>Canvas</source>
        <translation>キャンバス</translation>
    </message>
    <message>
        <source>Enable damping effect for dragging canvas.</source>
        <translation>キャンバスのドラッグに減衰効果を使う。</translation>
    </message>
    <message>
        <source>Damping coefficient (0 to 100):</source>
        <translation>減衰係数 (0～100):</translation>
    </message>
</context>
<context>
    <name>KelvPerformanceSettings</name>
    <message>
        <source>Performance Settings</source>
        <translation>パフォーマンス設定</translation>
    </message>
    <message>
        <source>Image size limitation</source>
        <translation>画像サイズの制限</translation>
    </message>
    <message>
        <source>Width limitation:</source>
        <translation>幅の上限:</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation> ピクセル</translation>
    </message>
    <message>
        <source>Height limitation</source>
        <translation>高さの上限</translation>
    </message>
    <message>
        <source>Pixel limitation</source>
        <translation>ピクセル数の上限</translation>
    </message>
    <message>
        <source>M Pixels</source>
        <translation> メガピクセル</translation>
    </message>
</context>
<context>
    <name>KelvRawSettingsClass</name>
    <message>
        <source>Raw Settings</source>
        <translation>Raw 設定</translation>
    </message>
    <message>
        <source>Directly load to Kelvari when open Raw files</source>
        <translation>Raw ファイルを開くとき直接 Kelvari に読み込む</translation>
    </message>
</context>
<context>
    <name>KelvSettingsDialog</name>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Kelvari Settings</source>
        <translation>Kelvari の設定</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>一般設定</translation>
    </message>
    <message>
        <source>Interaction Settings</source>
        <translation>操作設定</translation>
    </message>
    <message>
        <source>Performance Settings</source>
        <translation>パフォーマンス設定</translation>
    </message>
    <message>
        <source>Raw Settings</source>
        <translation>Raw 設定</translation>
    </message>
    <message>
        <source>UI Settings</source>
        <translation>UI 設定</translation>
    </message>
    <message>
        <source>Theme Settings</source>
        <translation>テーマ設定</translation>
    </message>
</context>
<context>
    <name>KelvSkinSettings</name>
    <message>
        <source>Theme Settings</source>
        <translation>テーマ設定</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>テーマ</translation>
    </message>
    <message>
        <source>(Restart required)</source>
        <translation>（再起動が必要）</translation>
    </message>
</context>
<context>
    <name>KelvStartupSettingsClass</name>
    <message>
        <source>UI Settings</source>
        <translation>UI 設定</translation>
    </message>
    <message>
        <source>Show tips automatically after Kelvari started.</source>
        <translation>Kelvari の起動後にヒントを表示する。</translation>
    </message>
    <message>
        <source>Show welcome screen when start Kelvari.</source>
        <translation>Kelvari の起動時にようこそ画面を表示する。</translation>
    </message>
</context>
</TS>