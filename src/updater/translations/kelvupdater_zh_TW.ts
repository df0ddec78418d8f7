<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>KelvDownloader</name>
    <message>
        <source>The update list gives no size and SHA-256 for this file.</source>
        <translation>更新清單沒有給出此檔案的大小和 SHA-256。</translation>
    </message>
    <message>
        <source>%1 leads out of the download folder.</source>
        <translation>%1 指向下載資料夾之外。</translation>
    </message>
</context>
<context>
    <name>KelvUpdateList</name>
    <message>
        <location filename="../KelvUpdateList.cpp" line="17"/>
        <source>Critical Error</source>
        <translation>嚴重錯誤</translation>
    </message>
    <message>
        <location filename="../KelvUpdateList.cpp" line="17"/>
        <source>Cannot open file %1</source>
        <translation>無法開啟檔案 %1</translation>
    </message>
</context>
<context>
    <name>KelvUpdater</name>
    <message>
        <location filename="../KelvUpdater.cpp" line="72"/>
        <source>Check for update</source>
        <translation>檢查更新</translation>
    </message>
    <message>
        <location filename="../KelvUpdater.cpp" line="94"/>
        <source>Cannot connect to server</source>
        <translation>無法連線至伺服器</translation>
    </message>
    <message>
        <location filename="../KelvUpdater.cpp" line="95"/>
        <source>We encountered a problem to connect the server, please try later.
 Click OK to exit</source>
        <translation>連線至伺服器時發生問題，請稍後再試。
 按「確定」結束</translation>
    </message>
    <message>
        <location filename="../KelvUpdater.cpp" line="101"/>
        <location filename="../KelvUpdater.cpp" line="105"/>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <location filename="../KelvUpdater.cpp" line="101"/>
        <source>Local XML format incorrect, click OK to exit</source>
        <translation>本機 XML 格式不正確，按「確定」結束</translation>
    </message>
    <message>
        <location filename="../KelvUpdater.cpp" line="105"/>
        <source>Remote XML format incorrect, click OK to exit</source>
        <translation>遠端 XML 格式不正確，按「確定」結束</translation>
    </message>
    <message>
        <location filename="../KelvUpdater.cpp" line="109"/>
        <source>Start downloading</source>
        <translation>開始下載</translation>
    </message>
    <message>
        <location filename="../KelvUpdater.cpp" line="162"/>
        <source>Download err</source>
        <translation>下載錯誤</translation>
    </message>
    <message>
        <location filename="../KelvUpdater.cpp" line="163"/>
        <source>Click OK to exit</source>
        <translation>按「確定」結束</translation>
    </message>
    <message>
        <source>Verification failed</source>
        <translation>驗證失敗</translation>
    </message>
    <message>
        <source>The file list from the server failed verification.
 Click OK to exit</source>
        <translation>伺服器的檔案清單未通過驗證。
 按「確定」結束</translation>
    </message>
</context>
<context>
    <name>KelvUpdaterUI</name>
    <message>
        <location filename="../KelvUpdaterUI.cpp" line="16"/>
        <source>Kelvari online updater</source>
        <translation>Kelvari 線上更新程式</translation>
    </message>
    <message>
        <location filename="../KelvUpdaterUI.cpp" line="24"/>
        <source>Current Task</source>
        <translation>目前工作</translation>
    </message>
    <message>
        <location filename="../KelvUpdaterUI.cpp" line="31"/>
        <source>Current downloading:</source>
        <translation>目前下載：</translation>
    </message>
    <message>
        <location filename="../KelvUpdaterUI.cpp" line="35"/>
        <source>Total progress:</source>
        <translation>總進度：</translation>
    </message>
    <message>
        <location filename="../KelvUpdaterUI.cpp" line="46"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../KelvUpdaterUI.cpp" line="48"/>
        <source>Finish</source>
        <translation>完成</translation>
    </message>
    <message>
        <location filename="../KelvUpdaterUI.cpp" line="103"/>
        <source>Update finished</source>
        <translation>更新完成</translation>
    </message>
    <message>
        <location filename="../KelvUpdaterUI.cpp" line="112"/>
        <source>Alert</source>
        <translation>提示</translation>
    </message>
    <message>
        <location filename="../KelvUpdaterUI.cpp" line="113"/>
        <source>Do you really want to cancel the update progress?</source>
        <translation>確定要取消更新嗎？</translation>
    </message>
    <message>
        <location filename="../KelvUpdaterUI.cpp" line="114"/>
        <source>Yes to cancel, No to resume update.</source>
        <translation>選擇「是」取消，選擇「否」繼續更新。</translation>
    </message>
</context>
<context>
    <name>KelvVerifiedDownload</name>
    <message>
        <location filename="../../shared/KelvVerifiedDownload.cpp" line="18"/>
        <source>Cannot write %1</source>
        <translation>無法寫入 %1</translation>
    </message>
    <message>
        <location filename="../../shared/KelvVerifiedDownload.cpp" line="19"/>
        <source>The signature is not valid.</source>
        <translation>簽章無效。</translation>
    </message>
    <message>
        <location filename="../../shared/KelvVerifiedDownload.cpp" line="20"/>
        <source>The file has no signature.</source>
        <translation>檔案沒有簽章。</translation>
    </message>
    <message>
        <location filename="../../shared/KelvVerifiedDownload.cpp" line="21"/>
        <source>The download was cancelled.</source>
        <translation>下載已取消。</translation>
    </message>
    <message>
        <source>The file name holds a control character.</source>
        <translation>檔案名稱中含有控制字元。</translation>
    </message>
    <message>
        <source>The file is longer than the publisher&apos;s signed list says.</source>
        <translation>檔案比發行者簽章清單中所寫的更長。</translation>
    </message>
    <message>
        <source>The file&apos;s size is not the one the publisher&apos;s signed list gives.</source>
        <translation>檔案大小與發行者簽章清單中給出的不同。</translation>
    </message>
    <message>
        <source>The file is not the one the publisher&apos;s signed list names (SHA-256).</source>
        <translation>該檔案不是發行者簽章清單中所列的檔案（SHA-256）。</translation>
    </message>
    <message>
        <source>The unverified file %1 could not be deleted.</source>
        <translation>無法刪除未經驗證的檔案 %1。</translation>
    </message>
    <message>
        <source>The server sent more than %1 for this file; it was refused.</source>
        <translation>伺服器為此檔案傳送的資料超過 %1，已被拒絕。</translation>
    </message>
    <message>
        <source>The update server did not answer in time.</source>
        <translation>更新伺服器未及時回應。</translation>
    </message>
    <message>
        <source>The downloaded file %1 was removed by something else before it could be checked.</source>
        <translation>下載的檔案 %1 在驗證之前已被其他程式刪除。</translation>
    </message>
</context>
</TS>
