<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>KelvGeneralSettings</name>
    <message>
        <source>Please restart Kelvari to apply language setting.</source>
        <translation>请重新启动 Kelvari 以应用语言设置。</translation>
    </message>
</context>
<context>
    <name>KelvGeneralSettingsClass</name>
    <message>
        <source>General Settings</source>
        <translation>常规设置</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>语言：</translation>
    </message>
</context>
<context>
    <name>KelvInteractionSettingsClass</name>
    <message>
        <source>Interaction Settings</source>
        <translation>交互设置</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>直方图</translation>
    </message>
    <message>
        <source>Enable real-time histogram update.</source>
        <translation>实时更新直方图。</translation>
    </message>
    <message>
        <source>Pixel Sampling (50,000 to 1,000,000):</source>
        <translation>像素采样（50,000 到 1,000,000）：</translation>
    </message>
    <message>
        <source>Canvas</source>
        <translation>画布</translation>
    </message>
    <message>
        <source>Enable damping effect for dragging canvas.</source>
        <translation>拖动画布时启用阻尼效果。</translation>
    </message>
    <message>
        <source>Damping coefficient (0 to 100):</source>
        <translation>阻尼系数（0 到 100）：</translation>
    </message>
</context>
<context>
    <name>KelvPerformanceSettings</name>
    <message>
        <source>Performance Settings</source>
        <translation>性能设置</translation>
    </message>
    <message>
        <source>Image size limitation</source>
        <translation>图像尺寸限制</translation>
    </message>
    <message>
        <source>Width limitation:</source>
        <translation>宽度限制：</translation>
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
        <translation>像素数限制</translation>
    </message>
    <message>
        <source>M Pixels</source>
        <translation> 百万像素</translation>
    </message>
</context>
<context>
    <name>KelvRawSettingsClass</name>
    <message>
        <source>Raw Settings</source>
        <translation>Raw 设置</translation>
    </message>
    <message>
        <source>Directly load to Kelvari when open Raw files</source>
        <translation>打开 Raw 文件时直接载入 Kelvari</translation>
    </message>
</context>
<context>
    <name>KelvSettingsDialog</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Kelvari Settings</source>
        <translation>Kelvari 设置</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>常规设置</translation>
    </message>
    <message>
        <source>Interaction Settings</source>
        <translation>交互设置</translation>
    </message>
    <message>
        <source>Performance Settings</source>
        <translation>性能设置</translation>
    </message>
    <message>
        <source>Raw Settings</source>
        <translation>Raw 设置</translation>
    </message>
    <message>
        <source>UI Settings</source>
        <translation>界面设置</translation>
    </message>
    <message>
        <source>Theme Settings</source>
        <translation>主题设置</translation>
    </message>
</context>
<context>
    <name>KelvSkinSettings</name>
    <message>
        <source>Theme Settings</source>
        <translation>主题设置</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>主题</translation>
    </message>
    <message>
        <source>(Restart required)</source>
        <translation>（需要重启）</translation>
    </message>
</context>
<context>
    <name>KelvStartupSettingsClass</name>
    <message>
        <source>UI Settings</source>
        <translation>界面设置</translation>
    </message>
    <message>
        <source>Show tips automatically after Kelvari started.</source>
        <translation>Kelvari 启动后自动显示提示。</translation>
    </message>
    <message>
        <source>Show welcome screen when start Kelvari.</source>
        <translation>启动 Kelvari 时显示欢迎界面。</translation>
    </message>
</context>
<context>
    <name>KelvUpdateAnswer</name>
    <message>
        <source>The answer carries no signed list of files.</source>
        <translation>应答中没有已签名的文件列表。</translation>
    </message>
    <message>
        <source>The list of files is not signed by the publisher.</source>
        <translation>文件列表未经发布者签名。</translation>
    </message>
    <message>
        <source>The installer&apos;s name is not a plain file name.</source>
        <translation>安装程序的名称不是简单的文件名。</translation>
    </message>
    <message>
        <source>The signed list of files does not name the installer.</source>
        <translation>已签名的文件列表中没有此安装程序。</translation>
    </message>
    <message>
        <source>The signed list of files gives the installer another version.</source>
        <translation>已签名的文件列表中该安装程序的版本不同。</translation>
    </message>
    <message>
        <source>The newest version&apos;s number is not a version number.</source>
        <translation>最新版本的编号不是有效的版本号。</translation>
    </message>
    <message>
        <source>The signed list of files or its signature is too long.</source>
        <translation>已签名的文件列表或其签名过长。</translation>
    </message>
    <message>
        <source>The signed list of files does not mark this file as the installer.</source>
        <translation>已签名的文件列表未将此文件标记为安装程序。</translation>
    </message>
</context>
<context>
    <name>KelvUpdateChecker</name>
    <message>
        <source>current version:</source>
        <translation>当前版本：</translation>
    </message>
    <message>
        <source>getting the newest version....</source>
        <translation>正在获取最新版本...</translation>
    </message>
    <message>
        <source>please check your network connection and press refresh button</source>
        <translation>请检查网络连接，然后点击“刷新”按钮</translation>
    </message>
    <message>
        <source>Version:%1	 Released at:%2<byte value="xd"/>
Change log:<byte value="xd"/>
%3<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation>版本：%1	 发布时间：%2<byte value="xd"/>
更新日志：<byte value="xd"/>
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
        <translation>更新信息未通过验证：%1</translation>
    </message>
    <message>
        <source>The update information is larger than %1 and was refused.</source>
        <translation>更新信息大于 %1，已被拒绝。</translation>
    </message>
    <message>
        <source>Looking for the newest version...</source>
        <translation>正在查找最新版本...</translation>
    </message>
    <message>
        <source>The update server did not answer in time.</source>
        <translation>更新服务器未及时响应。</translation>
    </message>
    <message>
        <source>The update information has more levels or entries than its format allows and was refused.</source>
        <translation>更新信息的层级或条目超出其格式允许的范围，已被拒绝。</translation>
    </message>
    <message>
        <source>Update check</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>检查更新失败</translation>
    </message>
    <message>
        <source>The check for a newer version failed.</source>
        <translation>检查新版本失败。</translation>
    </message>
    <message>
        <source>No newer version</source>
        <translation>没有新版本</translation>
    </message>
    <message>
        <source>No newer version is available.</source>
        <translation>没有可用的新版本。</translation>
    </message>
    <message>
        <source>The update information has an entry larger than its format allows and was refused.</source>
        <translation>更新信息中有条目超出其格式允许的大小，已被拒绝。</translation>
    </message>
    <message>
        <source>The update information has an encoding or markup that its format does not allow and was refused.</source>
        <translation>更新信息使用了其格式不允许的编码或标记，已被拒绝。</translation>
    </message>
    <message>
        <source>The update information could not be read in time and was refused.</source>
        <translation>无法及时读取更新信息，已被拒绝。</translation>
    </message>
</context>
<context>
    <name>KelvUpdateCheckerClass</name>
    <message>
        <source>New version found</source>
        <translation>发现新版本</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>current version:</source>
        <translation>当前版本：</translation>
    </message>
    <message>
        <source>getting the newest version....</source>
        <translation>正在获取最新版本...</translation>
    </message>
    <message>
        <source>Update to the newest Kelvari online!</source>
        <translation>在线更新到最新版 Kelvari！</translation>
    </message>
    <message>
        <source>Download from the Kelvari web site (may be faster)</source>
        <translation>从 Kelvari 网站下载（可能更快）</translation>
    </message>
</context>
<context>
    <name>KelvUpdateDownloader</name>
    <message>
        <source>Add a Folder</source>
        <translation>选择文件夹</translation>
    </message>
    <message>
        <source>Downloader</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 已存在。要替换它吗？</translation>
    </message>
    <message>
        <source>Critical Error</source>
        <translation>严重错误</translation>
    </message>
    <message>
        <source>Downloading.....</source>
        <translation>正在下载...</translation>
    </message>
    <message>
        <source>Do you want to cancle download new version?</source>
        <translation>要取消下载新版本吗？</translation>
    </message>
    <message>
        <source>Failed to download the new Kelvari installer, please check your network connection.</source>
        <translation>无法下载新的 Kelvari 安装程序，请检查网络连接。</translation>
    </message>
    <message>
        <source>Download Finished</source>
        <translation>下载完成</translation>
    </message>
    <message>
        <source>The installer is verified. Close Kelvari and run it to update.</source>
        <translation>安装程序已通过验证。请关闭 Kelvari 后运行它进行更新。</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>已中止</translation>
    </message>
    <message>
        <source>The download was cancelled. You can also download the new installer from %1.</source>
        <translation>下载已取消。您也可以从 %1 下载新的安装程序。</translation>
    </message>
    <message>
        <source>The downloaded installer failed verification and was deleted: %1</source>
        <translation>下载的安装程序未通过验证，已被删除：%1</translation>
    </message>
    <message>
        <source>The installer&apos;s name in the update information is not a plain file name.</source>
        <translation>更新信息中安装程序的名称不是简单的文件名。</translation>
    </message>
    <message>
        <source>The installer at the address is not the one the publisher&apos;s signed list names.</source>
        <translation>该地址的安装程序不是发布者签名列表中所列的那个。</translation>
    </message>
    <message>
        <source>The installer offered is older than the running version.</source>
        <translation>提供的安装程序比正在运行的版本旧。</translation>
    </message>
    <message>
        <source>Nothing was downloaded.</source>
        <translation>没有下载任何内容。</translation>
    </message>
    <message>
        <source>The downloaded installer failed verification: %1</source>
        <translation>下载的安装程序未通过验证：%1</translation>
    </message>
</context>
<context>
    <name>KelvUpdateDownloaderClass</name>
    <message>
        <source>Kelvari Update Downloader</source>
        <translation>Kelvari 更新下载</translation>
    </message>
    <message>
        <source>Downloading Version xxx</source>
        <translation>正在下载版本 xxx</translation>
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
        <translation>无法写入 %1</translation>
    </message>
    <message>
        <source>The signature is not valid.</source>
        <translation>签名无效。</translation>
    </message>
    <message>
        <source>The file has no signature.</source>
        <translation>文件没有签名。</translation>
    </message>
    <message>
        <source>The download was cancelled.</source>
        <translation>下载已取消。</translation>
    </message>
    <message>
        <source>The file name holds a control character.</source>
        <translation>文件名中含有控制字符。</translation>
    </message>
    <message>
        <source>The file is longer than the publisher&apos;s signed list says.</source>
        <translation>文件比发布者签名列表中所写的更长。</translation>
    </message>
    <message>
        <source>The file&apos;s size is not the one the publisher&apos;s signed list gives.</source>
        <translation>文件大小与发布者签名列表中给出的不同。</translation>
    </message>
    <message>
        <source>The file is not the one the publisher&apos;s signed list names (SHA-256).</source>
        <translation>该文件不是发布者签名列表中所列的文件（SHA-256）。</translation>
    </message>
    <message>
        <source>The unverified file %1 could not be deleted.</source>
        <translation>无法删除未经验证的文件 %1。</translation>
    </message>
    <message>
        <source>The server sent more than %1 for this file; it was refused.</source>
        <translation>服务器为此文件发送的数据超过 %1，已被拒绝。</translation>
    </message>
    <message>
        <source>The update server did not answer in time.</source>
        <translation>更新服务器未及时响应。</translation>
    </message>
    <message>
        <source>The downloaded file %1 was removed by something else before it could be checked.</source>
        <translation>下载的文件 %1 在校验之前已被其他程序删除。</translation>
    </message>
</context>
</TS>
