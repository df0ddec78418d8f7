<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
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
        <source>Pixel Sampling (50,000 to 1,000,000):</source>
        <translation>ピクセルサンプリング (50,000～1,000,000):</translation>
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
<context>
    <name>KelvUpdateAnswer</name>
    <message>
        <source>The answer carries no signed list of files.</source>
        <translation>応答に署名付きのファイル一覧が含まれていません。</translation>
    </message>
    <message>
        <source>The list of files is not signed by the publisher.</source>
        <translation>ファイル一覧は発行元によって署名されていません。</translation>
    </message>
    <message>
        <source>The installer&apos;s name is not a plain file name.</source>
        <translation>インストーラーの名前が単純なファイル名ではありません。</translation>
    </message>
    <message>
        <source>The signed list of files does not name the installer.</source>
        <translation>署名付きのファイル一覧にこのインストーラーが載っていません。</translation>
    </message>
    <message>
        <source>The signed list of files gives the installer another version.</source>
        <translation>署名付きのファイル一覧ではインストーラーのバージョンが異なります。</translation>
    </message>
    <message>
        <source>The newest version&apos;s number is not a version number.</source>
        <translation>最新バージョンの番号がバージョン番号ではありません。</translation>
    </message>
    <message>
        <source>The signed list of files or its signature is too long.</source>
        <translation>署名付きのファイル一覧またはその署名が長すぎます。</translation>
    </message>
    <message>
        <source>The signed list of files does not mark this file as the installer.</source>
        <translation>署名付きのファイル一覧では、このファイルはインストーラーとして指定されていません。</translation>
    </message>
</context>
<context>
    <name>KelvUpdateChecker</name>
    <message>
        <source>current version:</source>
        <translation>現在のバージョン:</translation>
    </message>
    <message>
        <source>getting the newest version....</source>
        <translation>最新バージョンを取得しています...</translation>
    </message>
    <message>
        <source>please check your network connection and press refresh button</source>
        <translation>ネットワーク接続を確認し、[更新] ボタンを押してください</translation>
    </message>
    <message>
        <source>Version:%1	 Released at:%2<byte value="xd"/>
Change log:<byte value="xd"/>
%3<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation>バージョン: %1	 リリース日: %2<byte value="xd"/>
変更履歴:<byte value="xd"/>
%3<byte value="xd"/>
<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>The newest version:</source>
        <translation>最新バージョン:</translation>
    </message>
    <message>
        <source>Your Version is The Lastest Version</source>
        <translation>お使いのバージョンは最新です</translation>
    </message>
    <message>
        <source>The update information failed verification: %1</source>
        <translation>更新情報は検証に失敗しました: %1</translation>
    </message>
    <message>
        <source>The update information is larger than %1 and was refused.</source>
        <translation>更新情報が %1 を超えているため、拒否されました。</translation>
    </message>
    <message>
        <source>Looking for the newest version...</source>
        <translation>最新バージョンを確認しています...</translation>
    </message>
    <message>
        <source>The update server did not answer in time.</source>
        <translation>アップデートサーバーが時間内に応答しませんでした。</translation>
    </message>
    <message>
        <source>The update information has more levels or entries than its format allows and was refused.</source>
        <translation>アップデート情報の階層または項目が形式の上限を超えているため、拒否されました。</translation>
    </message>
    <message>
        <source>Update check</source>
        <translation>アップデートの確認</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>アップデートの確認に失敗しました</translation>
    </message>
    <message>
        <source>The check for a newer version failed.</source>
        <translation>新しいバージョンの確認に失敗しました。</translation>
    </message>
    <message>
        <source>No newer version</source>
        <translation>新しいバージョンはありません</translation>
    </message>
    <message>
        <source>No newer version is available.</source>
        <translation>利用できる新しいバージョンはありません。</translation>
    </message>
    <message>
        <source>The update information has an entry larger than its format allows and was refused.</source>
        <translation>アップデート情報に形式の上限を超える大きさの項目があるため、拒否されました。</translation>
    </message>
    <message>
        <source>The update information has an encoding or markup that its format does not allow and was refused.</source>
        <translation>アップデート情報に形式で許可されていないエンコーディングまたはマークアップがあるため、拒否されました。</translation>
    </message>
    <message>
        <source>The update information could not be read in time and was refused.</source>
        <translation>アップデート情報を時間内に読み取れなかったため、拒否されました。</translation>
    </message>
</context>
<context>
    <name>KelvUpdateCheckerClass</name>
    <message>
        <source>New version found</source>
        <translation>新しいバージョンがあります</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>current version:</source>
        <translation>現在のバージョン:</translation>
    </message>
    <message>
        <source>getting the newest version....</source>
        <translation>最新バージョンを取得しています...</translation>
    </message>
    <message>
        <source>Update to the newest Kelvari online!</source>
        <translation>Kelvari をオンラインで最新版に更新！</translation>
    </message>
    <message>
        <source>Download from the Kelvari web site (may be faster)</source>
        <translation>Kelvari の Web サイトからダウンロード（速い場合があります）</translation>
    </message>
</context>
<context>
    <name>KelvUpdateDownloader</name>
    <message>
        <source>Add a Folder</source>
        <translation>フォルダーを選択</translation>
    </message>
    <message>
        <source>Downloader</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 は既に存在します。置き換えますか?</translation>
    </message>
    <message>
        <source>Critical Error</source>
        <translation>重大なエラー</translation>
    </message>
    <message>
        <source>Downloading.....</source>
        <translation>ダウンロードしています...</translation>
    </message>
    <message>
        <source>Do you want to cancle download new version?</source>
        <translation>新しいバージョンのダウンロードをキャンセルしますか?</translation>
    </message>
    <message>
        <source>Failed to download the new Kelvari installer, please check your network connection.</source>
        <translation>新しい Kelvari インストーラーをダウンロードできませんでした。ネットワーク接続を確認してください。</translation>
    </message>
    <message>
        <source>Download Finished</source>
        <translation>ダウンロード完了</translation>
    </message>
    <message>
        <source>The installer is verified. Close Kelvari and run it to update.</source>
        <translation>インストーラーは検証済みです。Kelvari を終了してから実行すると更新されます。</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>中止しました</translation>
    </message>
    <message>
        <source>The download was cancelled. You can also download the new installer from %1.</source>
        <translation>ダウンロードはキャンセルされました。新しいインストーラーは %1 からもダウンロードできます。</translation>
    </message>
    <message>
        <source>The downloaded installer failed verification and was deleted: %1</source>
        <translation>ダウンロードしたインストーラーは検証に失敗したため削除されました: %1</translation>
    </message>
    <message>
        <source>The installer&apos;s name in the update information is not a plain file name.</source>
        <translation>更新情報にあるインストーラーの名前が単純なファイル名ではありません。</translation>
    </message>
    <message>
        <source>The installer at the address is not the one the publisher&apos;s signed list names.</source>
        <translation>このアドレスのインストーラーは、発行元の署名付き一覧にあるものではありません。</translation>
    </message>
    <message>
        <source>The installer offered is older than the running version.</source>
        <translation>提供されたインストーラーは実行中のバージョンより古いものです。</translation>
    </message>
    <message>
        <source>Nothing was downloaded.</source>
        <translation>何もダウンロードされていません。</translation>
    </message>
    <message>
        <source>The downloaded installer failed verification: %1</source>
        <translation>ダウンロードしたインストーラーは検証に失敗しました: %1</translation>
    </message>
</context>
<context>
    <name>KelvUpdateDownloaderClass</name>
    <message>
        <source>Kelvari Update Downloader</source>
        <translation>Kelvari 更新のダウンロード</translation>
    </message>
    <message>
        <source>Downloading Version xxx</source>
        <translation>バージョン xxx をダウンロードしています</translation>
    </message>
    <message>
        <source>Cancle</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>KelvVerifiedDownload</name>
    <message>
        <source>Cannot write %1</source>
        <translation>%1 に書き込めません</translation>
    </message>
    <message>
        <source>The signature is not valid.</source>
        <translation>署名が無効です。</translation>
    </message>
    <message>
        <source>The file has no signature.</source>
        <translation>ファイルに署名がありません。</translation>
    </message>
    <message>
        <source>The download was cancelled.</source>
        <translation>ダウンロードはキャンセルされました。</translation>
    </message>
    <message>
        <source>The file name holds a control character.</source>
        <translation>ファイル名に制御文字が含まれています。</translation>
    </message>
    <message>
        <source>The file is longer than the publisher&apos;s signed list says.</source>
        <translation>ファイルが発行元の署名付き一覧に記載されたサイズより長くなっています。</translation>
    </message>
    <message>
        <source>The file&apos;s size is not the one the publisher&apos;s signed list gives.</source>
        <translation>ファイルのサイズが発行元の署名付き一覧にあるサイズと異なります。</translation>
    </message>
    <message>
        <source>The file is not the one the publisher&apos;s signed list names (SHA-256).</source>
        <translation>ファイルは発行元の署名付き一覧にあるものではありません (SHA-256)。</translation>
    </message>
    <message>
        <source>The unverified file %1 could not be deleted.</source>
        <translation>検証されていないファイル %1 を削除できませんでした。</translation>
    </message>
    <message>
        <source>The server sent more than %1 for this file; it was refused.</source>
        <translation>サーバーがこのファイルに %1 を超えるデータを送信したため、拒否されました。</translation>
    </message>
    <message>
        <source>The update server did not answer in time.</source>
        <translation>アップデートサーバーが時間内に応答しませんでした。</translation>
    </message>
    <message>
        <source>The downloaded file %1 was removed by something else before it could be checked.</source>
        <translation>ダウンロードしたファイル %1 は、確認される前に他の何かによって削除されました。</translation>
    </message>
</context>
</TS>
