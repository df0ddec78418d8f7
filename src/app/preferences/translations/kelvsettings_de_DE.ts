<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>KelvGeneralSettings</name>
    <message>
        <source>Please restart Kelvari to apply language setting.</source>
        <translation>Bitte starten Sie Kelvari neu, um die Spracheinstellung zu übernehmen.</translation>
    </message>
</context>
<context>
    <name>KelvGeneralSettingsClass</name>
    <message>
        <source>General Settings</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Sprache:</translation>
    </message>
</context>
<context>
    <name>KelvInteractionSettingsClass</name>
    <message>
        <source>Interaction Settings</source>
        <translation>Bedienung</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Histogramm</translation>
    </message>
    <message>
        <source>Enable real-time histogram update.</source>
        <translation>Histogramm in Echtzeit aktualisieren.</translation>
    </message>
    <message>
        <source>Pixel Sampling (50,000 to 1,000,000):</source>
        <translation>Pixelstichprobe (50.000 bis 1.000.000):</translation>
    </message>
    <message>
        <source>Canvas</source>
        <translation>Arbeitsfläche</translation>
    </message>
    <message>
        <source>Enable damping effect for dragging canvas.</source>
        <translation>Dämpfung beim Ziehen der Arbeitsfläche aktivieren.</translation>
    </message>
    <message>
        <source>Damping coefficient (0 to 100):</source>
        <translation>Dämpfungsfaktor (0 bis 100):</translation>
    </message>
</context>
<context>
    <name>KelvPerformanceSettings</name>
    <message>
        <source>Performance Settings</source>
        <translation>Leistung</translation>
    </message>
    <message>
        <source>Image size limitation</source>
        <translation>Grenzen der Bildgröße</translation>
    </message>
    <message>
        <source>Width limitation:</source>
        <translation>Breite höchstens:</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation> Pixel</translation>
    </message>
    <message>
        <source>Height limitation</source>
        <translation>Höhe höchstens</translation>
    </message>
    <message>
        <source>Pixel limitation</source>
        <translation>Pixelzahl höchstens</translation>
    </message>
    <message>
        <source>M Pixels</source>
        <translation> MPixel</translation>
    </message>
</context>
<context>
    <name>KelvRawSettingsClass</name>
    <message>
        <source>Raw Settings</source>
        <translation>Raw</translation>
    </message>
    <message>
        <source>Directly load to Kelvari when open Raw files</source>
        <translation>Raw-Dateien direkt in Kelvari laden</translation>
    </message>
</context>
<context>
    <name>KelvSettingsDialog</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Kelvari Settings</source>
        <translation>Kelvari-Einstellungen</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Interaction Settings</source>
        <translation>Bedienung</translation>
    </message>
    <message>
        <source>Performance Settings</source>
        <translation>Leistung</translation>
    </message>
    <message>
        <source>Raw Settings</source>
        <translation>Raw</translation>
    </message>
    <message>
        <source>UI Settings</source>
        <translation>Oberfläche</translation>
    </message>
    <message>
        <source>Theme Settings</source>
        <translation>Design</translation>
    </message>
</context>
<context>
    <name>KelvSkinSettings</name>
    <message>
        <source>Theme Settings</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>(Restart required)</source>
        <translation>(Neustart nötig)</translation>
    </message>
</context>
<context>
    <name>KelvStartupSettingsClass</name>
    <message>
        <source>UI Settings</source>
        <translation>Oberfläche</translation>
    </message>
    <message>
        <source>Show tips automatically after Kelvari started.</source>
        <translation>Tipps nach dem Start von Kelvari anzeigen.</translation>
    </message>
    <message>
        <source>Show welcome screen when start Kelvari.</source>
        <translation>Begrüßungsbildschirm beim Start von Kelvari anzeigen.</translation>
    </message>
</context>
<context>
    <name>KelvUpdateAnswer</name>
    <message>
        <source>The answer carries no signed list of files.</source>
        <translation>Die Antwort enthält keine signierte Dateiliste.</translation>
    </message>
    <message>
        <source>The list of files is not signed by the publisher.</source>
        <translation>Die Dateiliste ist nicht vom Herausgeber signiert.</translation>
    </message>
    <message>
        <source>The installer&apos;s name is not a plain file name.</source>
        <translation>Der Name des Installationsprogramms ist kein einfacher Dateiname.</translation>
    </message>
    <message>
        <source>The signed list of files does not name the installer.</source>
        <translation>Die signierte Dateiliste nennt das Installationsprogramm nicht.</translation>
    </message>
    <message>
        <source>The signed list of files gives the installer another version.</source>
        <translation>Die signierte Dateiliste nennt für das Installationsprogramm eine andere Version.</translation>
    </message>
    <message>
        <source>The newest version&apos;s number is not a version number.</source>
        <translation>Die Nummer der neuesten Version ist keine Versionsnummer.</translation>
    </message>
    <message>
        <source>The signed list of files or its signature is too long.</source>
        <translation>Die signierte Dateiliste oder ihre Signatur ist zu lang.</translation>
    </message>
    <message>
        <source>The signed list of files does not mark this file as the installer.</source>
        <translation>Die signierte Dateiliste kennzeichnet diese Datei nicht als Installationsprogramm.</translation>
    </message>
</context>
<context>
    <name>KelvUpdateChecker</name>
    <message>
        <source>current version:</source>
        <translation>Aktuelle Version:</translation>
    </message>
    <message>
        <source>getting the newest version....</source>
        <translation>Neueste Version wird abgerufen...</translation>
    </message>
    <message>
        <source>please check your network connection and press refresh button</source>
        <translation>Bitte prüfen Sie Ihre Netzwerkverbindung und klicken Sie auf Aktualisieren</translation>
    </message>
    <message>
        <source>Version:%1	 Released at:%2<byte value="xd"/>
Change log:<byte value="xd"/>
%3<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation>Version: %1	 Veröffentlicht am: %2<byte value="xd"/>
Änderungen:<byte value="xd"/>
%3<byte value="xd"/>
<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>The newest version:</source>
        <translation>Neueste Version:</translation>
    </message>
    <message>
        <source>Your Version is The Lastest Version</source>
        <translation>Sie verwenden bereits die neueste Version</translation>
    </message>
    <message>
        <source>The update information failed verification: %1</source>
        <translation>Die Update-Informationen haben die Prüfung nicht bestanden: %1</translation>
    </message>
    <message>
        <source>The update information is larger than %1 and was refused.</source>
        <translation>Die Update-Informationen sind größer als %1 und wurden abgelehnt.</translation>
    </message>
    <message>
        <source>Looking for the newest version...</source>
        <translation>Suche nach der neuesten Version ...</translation>
    </message>
    <message>
        <source>The update server did not answer in time.</source>
        <translation>Der Update-Server hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <source>The update information has more levels or entries than its format allows and was refused.</source>
        <translation>Die Update-Informationen haben mehr Ebenen oder Einträge, als ihr Format erlaubt, und wurden abgelehnt.</translation>
    </message>
    <message>
        <source>Update check</source>
        <translation>Update-Prüfung</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Update-Prüfung fehlgeschlagen</translation>
    </message>
    <message>
        <source>The check for a newer version failed.</source>
        <translation>Die Suche nach einer neueren Version ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>No newer version</source>
        <translation>Keine neuere Version</translation>
    </message>
    <message>
        <source>No newer version is available.</source>
        <translation>Es ist keine neuere Version verfügbar.</translation>
    </message>
    <message>
        <source>The update information has an entry larger than its format allows and was refused.</source>
        <translation>Die Update-Informationen haben einen Eintrag, der größer ist, als ihr Format erlaubt, und wurden abgelehnt.</translation>
    </message>
    <message>
        <source>The update information has an encoding or markup that its format does not allow and was refused.</source>
        <translation>Die Update-Informationen haben eine Kodierung oder ein Markup, das ihr Format nicht erlaubt, und wurden abgelehnt.</translation>
    </message>
    <message>
        <source>The update information could not be read in time and was refused.</source>
        <translation>Die Update-Informationen konnten nicht rechtzeitig gelesen werden und wurden abgelehnt.</translation>
    </message>
</context>
<context>
    <name>KelvUpdateCheckerClass</name>
    <message>
        <source>New version found</source>
        <translation>Neue Version gefunden</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>current version:</source>
        <translation>Aktuelle Version:</translation>
    </message>
    <message>
        <source>getting the newest version....</source>
        <translation>Neueste Version wird abgerufen...</translation>
    </message>
    <message>
        <source>Update to the newest Kelvari online!</source>
        <translation>Kelvari online auf die neueste Version aktualisieren!</translation>
    </message>
    <message>
        <source>Download from the Kelvari web site (may be faster)</source>
        <translation>Von der Kelvari-Website herunterladen (evtl. schneller)</translation>
    </message>
</context>
<context>
    <name>KelvUpdateDownloader</name>
    <message>
        <source>Add a Folder</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <source>Downloader</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 ist bereits vorhanden. Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>Critical Error</source>
        <translation>Schwerer Fehler</translation>
    </message>
    <message>
        <source>Downloading.....</source>
        <translation>Wird heruntergeladen...</translation>
    </message>
    <message>
        <source>Do you want to cancle download new version?</source>
        <translation>Möchten Sie den Download der neuen Version abbrechen?</translation>
    </message>
    <message>
        <source>Failed to download the new Kelvari installer, please check your network connection.</source>
        <translation>Das neue Kelvari-Installationsprogramm konnte nicht heruntergeladen werden, bitte prüfen Sie Ihre Netzwerkverbindung.</translation>
    </message>
    <message>
        <source>Download Finished</source>
        <translation>Download abgeschlossen</translation>
    </message>
    <message>
        <source>The installer is verified. Close Kelvari and run it to update.</source>
        <translation>Das Installationsprogramm ist geprüft. Schließen Sie Kelvari und führen Sie es aus, um zu aktualisieren.</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>The download was cancelled. You can also download the new installer from %1.</source>
        <translation>Der Download wurde abgebrochen. Sie können das neue Installationsprogramm auch von %1 herunterladen.</translation>
    </message>
    <message>
        <source>The downloaded installer failed verification and was deleted: %1</source>
        <translation>Das heruntergeladene Installationsprogramm hat die Prüfung nicht bestanden und wurde gelöscht: %1</translation>
    </message>
    <message>
        <source>The installer&apos;s name in the update information is not a plain file name.</source>
        <translation>Der Name des Installationsprogramms in den Update-Informationen ist kein einfacher Dateiname.</translation>
    </message>
    <message>
        <source>The installer at the address is not the one the publisher&apos;s signed list names.</source>
        <translation>Das Installationsprogramm an dieser Adresse ist nicht das, das die signierte Liste des Herausgebers nennt.</translation>
    </message>
    <message>
        <source>The installer offered is older than the running version.</source>
        <translation>Das angebotene Installationsprogramm ist älter als die laufende Version.</translation>
    </message>
    <message>
        <source>Nothing was downloaded.</source>
        <translation>Es wurde nichts heruntergeladen.</translation>
    </message>
    <message>
        <source>The downloaded installer failed verification: %1</source>
        <translation>Das heruntergeladene Installationsprogramm hat die Prüfung nicht bestanden: %1</translation>
    </message>
</context>
<context>
    <name>KelvUpdateDownloaderClass</name>
    <message>
        <source>Kelvari Update Downloader</source>
        <translation>Kelvari-Update herunterladen</translation>
    </message>
    <message>
        <source>Downloading Version xxx</source>
        <translation>Version xxx wird heruntergeladen</translation>
    </message>
    <message>
        <source>Cancle</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>KelvVerifiedDownload</name>
    <message>
        <source>Cannot write %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>The signature is not valid.</source>
        <translation>Die Signatur ist ungültig.</translation>
    </message>
    <message>
        <source>The file has no signature.</source>
        <translation>Die Datei hat keine Signatur.</translation>
    </message>
    <message>
        <source>The download was cancelled.</source>
        <translation>Der Download wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The file name holds a control character.</source>
        <translation>Der Dateiname enthält ein Steuerzeichen.</translation>
    </message>
    <message>
        <source>The file is longer than the publisher&apos;s signed list says.</source>
        <translation>Die Datei ist länger, als die signierte Liste des Herausgebers angibt.</translation>
    </message>
    <message>
        <source>The file&apos;s size is not the one the publisher&apos;s signed list gives.</source>
        <translation>Die Größe der Datei ist nicht die, die die signierte Liste des Herausgebers angibt.</translation>
    </message>
    <message>
        <source>The file is not the one the publisher&apos;s signed list names (SHA-256).</source>
        <translation>Die Datei ist nicht die, die die signierte Liste des Herausgebers nennt (SHA-256).</translation>
    </message>
    <message>
        <source>The unverified file %1 could not be deleted.</source>
        <translation>Die ungeprüfte Datei %1 konnte nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>The server sent more than %1 for this file; it was refused.</source>
        <translation>Der Server hat für diese Datei mehr als %1 gesendet; sie wurde abgelehnt.</translation>
    </message>
    <message>
        <source>The update server did not answer in time.</source>
        <translation>Der Update-Server hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <source>The downloaded file %1 was removed by something else before it could be checked.</source>
        <translation>Die heruntergeladene Datei %1 wurde von etwas anderem entfernt, bevor sie geprüft werden konnte.</translation>
    </message>
</context>
</TS>
