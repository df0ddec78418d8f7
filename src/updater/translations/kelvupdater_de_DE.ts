<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>KelvDownloader</name>
    <message>
        <source>The update list gives no size and SHA-256 for this file.</source>
        <translation>Die Aktualisierungsliste nennt für diese Datei keine Größe und kein SHA-256.</translation>
    </message>
    <message>
        <source>%1 leads out of the download folder.</source>
        <translation>%1 führt aus dem Download-Ordner hinaus.</translation>
    </message>
</context>
<context>
    <name>KelvUpdateList</name>
    <message>
        <location filename="../KelvUpdateList.cpp" line="17"/>
        <source>Critical Error</source>
        <translation>Schwerer Fehler</translation>
    </message>
    <message>
        <location filename="../KelvUpdateList.cpp" line="17"/>
        <source>Cannot open file %1</source>
        <translation>Datei %1 kann nicht geöffnet werden</translation>
    </message>
</context>
<context>
    <name>KelvUpdater</name>
    <message>
        <location filename="../KelvUpdater.cpp" line="72"/>
        <source>Check for update</source>
        <translation>Nach Aktualisierungen suchen</translation>
    </message>
    <message>
        <location filename="../KelvUpdater.cpp" line="94"/>
        <source>Cannot connect to server</source>
        <translation>Keine Verbindung zum Server</translation>
    </message>
    <message>
        <location filename="../KelvUpdater.cpp" line="95"/>
        <source>We encountered a problem to connect the server, please try later.
 Click OK to exit</source>
        <translation>Beim Verbinden mit dem Server ist ein Problem aufgetreten, bitte versuchen Sie es später erneut.
 Klicken Sie auf OK, um das Programm zu beenden</translation>
    </message>
    <message>
        <location filename="../KelvUpdater.cpp" line="101"/>
        <location filename="../KelvUpdater.cpp" line="105"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location filename="../KelvUpdater.cpp" line="101"/>
        <source>Local XML format incorrect, click OK to exit</source>
        <translation>Die lokale XML-Datei hat ein falsches Format, klicken Sie auf OK, um das Programm zu beenden</translation>
    </message>
    <message>
        <location filename="../KelvUpdater.cpp" line="105"/>
        <source>Remote XML format incorrect, click OK to exit</source>
        <translation>Die XML-Datei des Servers hat ein falsches Format, klicken Sie auf OK, um das Programm zu beenden</translation>
    </message>
    <message>
        <location filename="../KelvUpdater.cpp" line="109"/>
        <source>Start downloading</source>
        <translation>Download wird gestartet</translation>
    </message>
    <message>
        <location filename="../KelvUpdater.cpp" line="162"/>
        <source>Download err</source>
        <translation>Downloadfehler</translation>
    </message>
    <message>
        <location filename="../KelvUpdater.cpp" line="163"/>
        <source>Click OK to exit</source>
        <translation>Klicken Sie auf OK, um das Programm zu beenden</translation>
    </message>
    <message>
        <source>Verification failed</source>
        <translation>Prüfung fehlgeschlagen</translation>
    </message>
    <message>
        <source>The file list from the server failed verification.
 Click OK to exit</source>
        <translation>Die Dateiliste des Servers hat die Prüfung nicht bestanden.
 Klicken Sie auf OK, um das Programm zu beenden</translation>
    </message>
</context>
<context>
    <name>KelvUpdaterUI</name>
    <message>
        <location filename="../KelvUpdaterUI.cpp" line="16"/>
        <source>Kelvari online updater</source>
        <translation>Kelvari-Online-Aktualisierung</translation>
    </message>
    <message>
        <location filename="../KelvUpdaterUI.cpp" line="24"/>
        <source>Current Task</source>
        <translation>Aktuelle Aufgabe</translation>
    </message>
    <message>
        <location filename="../KelvUpdaterUI.cpp" line="31"/>
        <source>Current downloading:</source>
        <translation>Aktueller Download:</translation>
    </message>
    <message>
        <location filename="../KelvUpdaterUI.cpp" line="35"/>
        <source>Total progress:</source>
        <translation>Gesamtfortschritt:</translation>
    </message>
    <message>
        <location filename="../KelvUpdaterUI.cpp" line="46"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../KelvUpdaterUI.cpp" line="48"/>
        <source>Finish</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <location filename="../KelvUpdaterUI.cpp" line="103"/>
        <source>Update finished</source>
        <translation>Aktualisierung abgeschlossen</translation>
    </message>
    <message>
        <location filename="../KelvUpdaterUI.cpp" line="112"/>
        <source>Alert</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <location filename="../KelvUpdaterUI.cpp" line="113"/>
        <source>Do you really want to cancel the update progress?</source>
        <translation>Möchten Sie die Aktualisierung wirklich abbrechen?</translation>
    </message>
    <message>
        <location filename="../KelvUpdaterUI.cpp" line="114"/>
        <source>Yes to cancel, No to resume update.</source>
        <translation>Ja bricht ab, Nein setzt die Aktualisierung fort.</translation>
    </message>
</context>
<context>
    <name>KelvVerifiedDownload</name>
    <message>
        <location filename="../../shared/KelvVerifiedDownload.cpp" line="18"/>
        <source>Cannot write %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <location filename="../../shared/KelvVerifiedDownload.cpp" line="19"/>
        <source>The signature is not valid.</source>
        <translation>Die Signatur ist ungültig.</translation>
    </message>
    <message>
        <location filename="../../shared/KelvVerifiedDownload.cpp" line="20"/>
        <source>The file has no signature.</source>
        <translation>Die Datei hat keine Signatur.</translation>
    </message>
    <message>
        <location filename="../../shared/KelvVerifiedDownload.cpp" line="21"/>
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
