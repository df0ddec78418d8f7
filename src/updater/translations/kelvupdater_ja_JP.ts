<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>KelvDownloader</name>
    <message>
        <source>The update list gives no size and SHA-256 for this file.</source>
        <translation>更新一覧にこのファイルのサイズと SHA-256 がありません。</translation>
    </message>
    <message>
        <source>%1 leads out of the download folder.</source>
        <translation>%1 はダウンロードフォルダーの外を指しています。</translation>
    </message>
</context>
<context>
    <name>KelvUpdateList</name>
    <message>
        <location filename="../KelvUpdateList.cpp" line="17"/>
        <source>Critical Error</source>
        <translation>重大なエラー</translation>
    </message>
    <message>
        <location filename="../KelvUpdateList.cpp" line="17"/>
        <source>Cannot open file %1</source>
        <translation>ファイル %1 を開けません</translation>
    </message>
</context>
<context>
    <name>KelvUpdater</name>
    <message>
        <location filename="../KelvUpdater.cpp" line="72"/>
        <source>Check for update</source>
        <translation>更新の確認</translation>
    </message>
    <message>
        <location filename="../KelvUpdater.cpp" line="94"/>
        <source>Cannot connect to server</source>
        <translation>サーバーに接続できません</translation>
    </message>
    <message>
        <location filename="../KelvUpdater.cpp" line="95"/>
        <source>We encountered a problem to connect the server, please try later.
 Click OK to exit</source>
        <translation>サーバーへの接続で問題が発生しました。後でもう一度お試しください。
 [OK] をクリックすると終了します</translation>
    </message>
    <message>
        <location filename="../KelvUpdater.cpp" line="101"/>
        <location filename="../KelvUpdater.cpp" line="105"/>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <location filename="../KelvUpdater.cpp" line="101"/>
        <source>Local XML format incorrect, click OK to exit</source>
        <translation>ローカル XML の形式が正しくありません。[OK] をクリックすると終了します</translation>
    </message>
    <message>
        <location filename="../KelvUpdater.cpp" line="105"/>
        <source>Remote XML format incorrect, click OK to exit</source>
        <translation>サーバーの XML の形式が正しくありません。[OK] をクリックすると終了します</translation>
    </message>
    <message>
        <location filename="../KelvUpdater.cpp" line="109"/>
        <source>Start downloading</source>
        <translation>ダウンロードを開始します</translation>
    </message>
    <message>
        <location filename="../KelvUpdater.cpp" line="162"/>
        <source>Download err</source>
        <translation>ダウンロード エラー</translation>
    </message>
    <message>
        <location filename="../KelvUpdater.cpp" line="163"/>
        <source>Click OK to exit</source>
        <translation>[OK] をクリックすると終了します</translation>
    </message>
    <message>
        <source>Verification failed</source>
        <translation>検証に失敗しました</translation>
    </message>
    <message>
        <source>The file list from the server failed verification.
 Click OK to exit</source>
        <translation>サーバーのファイル一覧は検証に失敗しました。
 [OK] をクリックすると終了します</translation>
    </message>
</context>
<context>
    <name>KelvUpdaterUI</name>
    <message>
        <location filename="../KelvUpdaterUI.cpp" line="16"/>
        <source>Kelvari online updater</source>
        <translation>Kelvari オンライン アップデーター</translation>
    </message>
    <message>
        <location filename="../KelvUpdaterUI.cpp" line="24"/>
        <source>Current Task</source>
        <translation>現在のタスク</translation>
    </message>
    <message>
        <location filename="../KelvUpdaterUI.cpp" line="31"/>
        <source>Current downloading:</source>
        <translation>現在のダウンロード:</translation>
    </message>
    <message>
        <location filename="../KelvUpdaterUI.cpp" line="35"/>
        <source>Total progress:</source>
        <translation>全体の進行状況:</translation>
    </message>
    <message>
        <location filename="../KelvUpdaterUI.cpp" line="46"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <location filename="../KelvUpdaterUI.cpp" line="48"/>
        <source>Finish</source>
        <translation>完了</translation>
    </message>
    <message>
        <location filename="../KelvUpdaterUI.cpp" line="103"/>
        <source>Update finished</source>
        <translation>更新が完了しました</translation>
    </message>
    <message>
        <location filename="../KelvUpdaterUI.cpp" line="112"/>
        <source>Alert</source>
        <translation>注意</translation>
    </message>
    <message>
        <location filename="../KelvUpdaterUI.cpp" line="113"/>
        <source>Do you really want to cancel the update progress?</source>
        <translation>更新を本当にキャンセルしますか?</translation>
    </message>
    <message>
        <location filename="../KelvUpdaterUI.cpp" line="114"/>
        <source>Yes to cancel, No to resume update.</source>
        <translation>[はい] でキャンセル、[いいえ] で更新を続行します。</translation>
    </message>
</context>
<context>
    <name>KelvVerifiedDownload</name>
    <message>
        <location filename="../../shared/KelvVerifiedDownload.cpp" line="18"/>
        <source>Cannot write %1</source>
        <translation>%1 に書き込めません</translation>
    </message>
    <message>
        <location filename="../../shared/KelvVerifiedDownload.cpp" line="19"/>
        <source>The signature is not valid.</source>
        <translation>署名が無効です。</translation>
    </message>
    <message>
        <location filename="../../shared/KelvVerifiedDownload.cpp" line="20"/>
        <source>The file has no signature.</source>
        <translation>ファイルに署名がありません。</translation>
    </message>
    <message>
        <location filename="../../shared/KelvVerifiedDownload.cpp" line="21"/>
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
