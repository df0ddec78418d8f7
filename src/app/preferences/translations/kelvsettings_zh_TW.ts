<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>KelvGeneralSettings</name>
    <message>
        <source>Please restart Kelvari to apply language setting.</source>
        <translation>請重新啟動 Kelvari 以套用語言設定。</translation>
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
        <translation>語言：</translation>
    </message>
</context>
<context>
    <name>KelvInteractionSettingsClass</name>
    <message>
        <source>Interaction Settings</source>
        <translation>互動設定</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>色階分佈圖</translation>
    </message>
    <message>
        <source>Enable real-time histogram update.</source>
        <translation>即時更新色階分佈圖。</translation>
    </message>
    <message>
        <source>Pixel Sampling (50,000 to 1,000,000):</source>
        <translation>像素取樣（50,000 到 1,000,000）：</translation>
    </message>
    <message>
        <source>Canvas</source>
        <translation>畫布</translation>
    </message>
    <message>
        <source>Enable damping effect for dragging canvas.</source>
        <translation>拖曳畫布時啟用阻尼效果。</translation>
    </message>
    <message>
        <source>Damping coefficient (0 to 100):</source>
        <translation>阻尼係數（0 到 100）：</translation>
    </message>
</context>
<context>
    <name>KelvPerformanceSettings</name>
    <message>
        <source>Performance Settings</source>
        <translation>效能設定</translation>
    </message>
    <message>
        <source>Image size limitation</source>
        <translation>影像尺寸限制</translation>
    </message>
    <message>
        <source>Width limitation:</source>
        <translation>寬度限制：</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation> 像素</translation>
    </message>
    <message>
        <source>Height limitation</source>
        <translation>高度限制</translation>
    </message>
    <message>
        <source>Pixel limitation</source>
        <translation>像素數限制</translation>
    </message>
    <message>
        <source>M Pixels</source>
        <translation> 百萬像素</translation>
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
        <translation>開啟 Raw 檔案時直接載入 Kelvari</translation>
    </message>
</context>
<context>
    <name>KelvSettingsDialog</name>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Kelvari Settings</source>
        <translation>Kelvari 設定</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>一般設定</translation>
    </message>
    <message>
        <source>Interaction Settings</source>
        <translation>互動設定</translation>
    </message>
    <message>
        <source>Performance Settings</source>
        <translation>效能設定</translation>
    </message>
    <message>
        <source>Raw Settings</source>
        <translation>Raw 設定</translation>
    </message>
    <message>
        <source>UI Settings</source>
        <translation>介面設定</translation>
    </message>
    <message>
        <source>Theme Settings</source>
        <translation>主題設定</translation>
    </message>
</context>
<context>
    <name>KelvSkinSettings</name>
    <message>
        <source>Theme Settings</source>
        <translation>主題設定</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>主題</translation>
    </message>
    <message>
        <source>(Restart required)</source>
        <translation>（需要重新啟動）</translation>
    </message>
</context>
<context>
    <name>KelvStartupSettingsClass</name>
    <message>
        <source>UI Settings</source>
        <translation>介面設定</translation>
    </message>
    <message>
        <source>Show tips automatically after Kelvari started.</source>
        <translation>Kelvari 啟動後自動顯示提示。</translation>
    </message>
    <message>
        <source>Show welcome screen when start Kelvari.</source>
        <translation>啟動 Kelvari 時顯示歡迎畫面。</translation>
    </message>
</context>
<context>
    <name>KelvUpdateAnswer</name>
    <message>
        <source>The answer carries no signed list of files.</source>
        <translation>回應中沒有已簽章的檔案清單。</translation>
    </message>
    <message>
        <source>The list of files is not signed by the publisher.</source>
        <translation>檔案清單未經發行者簽章。</translation>
    </message>
    <message>
        <source>The installer&apos;s name is not a plain file name.</source>
        <translation>安裝程式的名稱不是簡單的檔案名稱。</translation>
    </message>
    <message>
        <source>The signed list of files does not name the installer.</source>
        <translation>已簽章的檔案清單中沒有此安裝程式。</translation>
    </message>
    <message>
        <source>The signed list of files gives the installer another version.</source>
        <translation>已簽章的檔案清單中該安裝程式的版本不同。</translation>
    </message>
    <message>
        <source>The newest version&apos;s number is not a version number.</source>
        <translation>最新版本的編號不是有效的版本號。</translation>
    </message>
    <message>
        <source>The signed list of files or its signature is too long.</source>
        <translation>已簽章的檔案清單或其簽章過長。</translation>
    </message>
    <message>
        <source>The signed list of files does not mark this file as the installer.</source>
        <translation>已簽章的檔案清單未將此檔案標示為安裝程式。</translation>
    </message>
</context>
<context>
    <name>KelvUpdateChecker</name>
    <message>
        <source>current version:</source>
        <translation>目前版本：</translation>
    </message>
    <message>
        <source>getting the newest version....</source>
        <translation>正在取得最新版本...</translation>
    </message>
    <message>
        <source>please check your network connection and press refresh button</source>
        <translation>請檢查網路連線，然後按「重新整理」按鈕</translation>
    </message>
    <message>
        <source>Version:%1	 Released at:%2<byte value="xd"/>
Change log:<byte value="xd"/>
%3<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation>版本：%1	 發佈時間：%2<byte value="xd"/>
更新記錄：<byte value="xd"/>
%3<byte value="xd"/>
<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>The newest version:</source>
        <translation>最新版本：</translation>
    </message>
    <message>
        <source>Your Version is The Lastest Version</source>
        <translation>您的版本已是最新版本</translation>
    </message>
    <message>
        <source>The update information failed verification: %1</source>
        <translation>更新資訊未通過驗證：%1</translation>
    </message>
    <message>
        <source>The update information is larger than %1 and was refused.</source>
        <translation>更新資訊大於 %1，已被拒絕。</translation>
    </message>
    <message>
        <source>Looking for the newest version...</source>
        <translation>正在尋找最新版本...</translation>
    </message>
    <message>
        <source>The update server did not answer in time.</source>
        <translation>更新伺服器未及時回應。</translation>
    </message>
    <message>
        <source>The update information has more levels or entries than its format allows and was refused.</source>
        <translation>更新資訊的層級或項目超出其格式允許的範圍，已被拒絕。</translation>
    </message>
    <message>
        <source>Update check</source>
        <translation>檢查更新</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>檢查更新失敗</translation>
    </message>
    <message>
        <source>The check for a newer version failed.</source>
        <translation>檢查新版本失敗。</translation>
    </message>
    <message>
        <source>No newer version</source>
        <translation>沒有新版本</translation>
    </message>
    <message>
        <source>No newer version is available.</source>
        <translation>沒有可用的新版本。</translation>
    </message>
    <message>
        <source>The update information has an entry larger than its format allows and was refused.</source>
        <translation>更新資訊中有項目超出其格式允許的大小，已被拒絕。</translation>
    </message>
    <message>
        <source>The update information has an encoding or markup that its format does not allow and was refused.</source>
        <translation>更新資訊使用了其格式不允許的編碼或標記，已被拒絕。</translation>
    </message>
    <message>
        <source>The update information could not be read in time and was refused.</source>
        <translation>無法及時讀取更新資訊，已被拒絕。</translation>
    </message>
</context>
<context>
    <name>KelvUpdateCheckerClass</name>
    <message>
        <source>New version found</source>
        <translation>發現新版本</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>重新整理</translation>
    </message>
    <message>
        <source>current version:</source>
        <translation>目前版本：</translation>
    </message>
    <message>
        <source>getting the newest version....</source>
        <translation>正在取得最新版本...</translation>
    </message>
    <message>
        <source>Update to the newest Kelvari online!</source>
        <translation>線上更新至最新版 Kelvari！</translation>
    </message>
    <message>
        <source>Download from the Kelvari web site (may be faster)</source>
        <translation>從 Kelvari 網站下載（可能較快）</translation>
    </message>
</context>
<context>
    <name>KelvUpdateDownloader</name>
    <message>
        <source>Add a Folder</source>
        <translation>選擇資料夾</translation>
    </message>
    <message>
        <source>Downloader</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 已存在。要取代它嗎？</translation>
    </message>
    <message>
        <source>Critical Error</source>
        <translation>嚴重錯誤</translation>
    </message>
    <message>
        <source>Downloading.....</source>
        <translation>正在下載...</translation>
    </message>
    <message>
        <source>Do you want to cancle download new version?</source>
        <translation>要取消下載新版本嗎？</translation>
    </message>
    <message>
        <source>Failed to download the new Kelvari installer, please check your network connection.</source>
        <translation>無法下載新的 Kelvari 安裝程式，請檢查網路連線。</translation>
    </message>
    <message>
        <source>Download Finished</source>
        <translation>下載完成</translation>
    </message>
    <message>
        <source>The installer is verified. Close Kelvari and run it to update.</source>
        <translation>安裝程式已通過驗證。請關閉 Kelvari 後執行它以進行更新。</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>已中止</translation>
    </message>
    <message>
        <source>The download was cancelled. You can also download the new installer from %1.</source>
        <translation>下載已取消。您也可以從 %1 下載新的安裝程式。</translation>
    </message>
    <message>
        <source>The downloaded installer failed verification and was deleted: %1</source>
        <translation>下載的安裝程式未通過驗證，已被刪除：%1</translation>
    </message>
    <message>
        <source>The installer&apos;s name in the update information is not a plain file name.</source>
        <translation>更新資訊中安裝程式的名稱不是簡單的檔案名稱。</translation>
    </message>
    <message>
        <source>The installer at the address is not the one the publisher&apos;s signed list names.</source>
        <translation>該位址的安裝程式不是發行者簽章清單中所列的那個。</translation>
    </message>
    <message>
        <source>The installer offered is older than the running version.</source>
        <translation>提供的安裝程式比正在執行的版本舊。</translation>
    </message>
    <message>
        <source>Nothing was downloaded.</source>
        <translation>沒有下載任何內容。</translation>
    </message>
    <message>
        <source>The downloaded installer failed verification: %1</source>
        <translation>下載的安裝程式未通過驗證：%1</translation>
    </message>
</context>
<context>
    <name>KelvUpdateDownloaderClass</name>
    <message>
        <source>Kelvari Update Downloader</source>
        <translation>Kelvari 更新下載</translation>
    </message>
    <message>
        <source>Downloading Version xxx</source>
        <translation>正在下載版本 xxx</translation>
    </message>
    <message>
        <source>Cancle</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>KelvVerifiedDownload</name>
    <message>
        <source>Cannot write %1</source>
        <translation>無法寫入 %1</translation>
    </message>
    <message>
        <source>The signature is not valid.</source>
        <translation>簽章無效。</translation>
    </message>
    <message>
        <source>The file has no signature.</source>
        <translation>檔案沒有簽章。</translation>
    </message>
    <message>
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
