<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>KelvDownloader</name>
    <message>
        <source>The update list gives no size and SHA-256 for this file.</source>
        <translation>La lista de actualización no indica tamaño ni SHA-256 para este archivo.</translation>
    </message>
    <message>
        <source>%1 leads out of the download folder.</source>
        <translation>%1 lleva fuera de la carpeta de descargas.</translation>
    </message>
</context>
<context>
    <name>KelvUpdateList</name>
    <message>
        <location filename="../KelvUpdateList.cpp" line="17"/>
        <source>Critical Error</source>
        <translation>Error grave</translation>
    </message>
    <message>
        <location filename="../KelvUpdateList.cpp" line="17"/>
        <source>Cannot open file %1</source>
        <translation>No se puede abrir el archivo %1</translation>
    </message>
</context>
<context>
    <name>KelvUpdater</name>
    <message>
        <location filename="../KelvUpdater.cpp" line="72"/>
        <source>Check for update</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <location filename="../KelvUpdater.cpp" line="94"/>
        <source>Cannot connect to server</source>
        <translation>No se puede conectar con el servidor</translation>
    </message>
    <message>
        <location filename="../KelvUpdater.cpp" line="95"/>
        <source>We encountered a problem to connect the server, please try later.
 Click OK to exit</source>
        <translation>Se produjo un problema al conectar con el servidor; inténtelo más tarde.
 Pulse Aceptar para salir</translation>
    </message>
    <message>
        <location filename="../KelvUpdater.cpp" line="101"/>
        <location filename="../KelvUpdater.cpp" line="105"/>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <location filename="../KelvUpdater.cpp" line="101"/>
        <source>Local XML format incorrect, click OK to exit</source>
        <translation>El formato del XML local no es correcto; pulse Aceptar para salir</translation>
    </message>
    <message>
        <location filename="../KelvUpdater.cpp" line="105"/>
        <source>Remote XML format incorrect, click OK to exit</source>
        <translation>El formato del XML remoto no es correcto; pulse Aceptar para salir</translation>
    </message>
    <message>
        <location filename="../KelvUpdater.cpp" line="109"/>
        <source>Start downloading</source>
        <translation>Iniciando la descarga</translation>
    </message>
    <message>
        <location filename="../KelvUpdater.cpp" line="162"/>
        <source>Download err</source>
        <translation>Error de descarga</translation>
    </message>
    <message>
        <location filename="../KelvUpdater.cpp" line="163"/>
        <source>Click OK to exit</source>
        <translation>Pulse Aceptar para salir</translation>
    </message>
    <message>
        <source>Verification failed</source>
        <translation>Error de verificación</translation>
    </message>
    <message>
        <source>The file list from the server failed verification.
 Click OK to exit</source>
        <translation>La lista de archivos del servidor no superó la verificación.
 Pulse Aceptar para salir</translation>
    </message>
</context>
<context>
    <name>KelvUpdaterUI</name>
    <message>
        <location filename="../KelvUpdaterUI.cpp" line="16"/>
        <source>Kelvari online updater</source>
        <translation>Actualizador en línea de Kelvari</translation>
    </message>
    <message>
        <location filename="../KelvUpdaterUI.cpp" line="24"/>
        <source>Current Task</source>
        <translation>Tarea actual</translation>
    </message>
    <message>
        <location filename="../KelvUpdaterUI.cpp" line="31"/>
        <source>Current downloading:</source>
        <translation>Descarga actual:</translation>
    </message>
    <message>
        <location filename="../KelvUpdaterUI.cpp" line="35"/>
        <source>Total progress:</source>
        <translation>Progreso total:</translation>
    </message>
    <message>
        <location filename="../KelvUpdaterUI.cpp" line="46"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../KelvUpdaterUI.cpp" line="48"/>
        <source>Finish</source>
        <translation>Finalizar</translation>
    </message>
    <message>
        <location filename="../KelvUpdaterUI.cpp" line="103"/>
        <source>Update finished</source>
        <translation>Actualización finalizada</translation>
    </message>
    <message>
        <location filename="../KelvUpdaterUI.cpp" line="112"/>
        <source>Alert</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <location filename="../KelvUpdaterUI.cpp" line="113"/>
        <source>Do you really want to cancel the update progress?</source>
        <translation>¿Seguro que desea cancelar la actualización?</translation>
    </message>
    <message>
        <location filename="../KelvUpdaterUI.cpp" line="114"/>
        <source>Yes to cancel, No to resume update.</source>
        <translation>Sí para cancelar, No para reanudar la actualización.</translation>
    </message>
</context>
<context>
    <name>KelvVerifiedDownload</name>
    <message>
        <location filename="../../shared/KelvVerifiedDownload.cpp" line="18"/>
        <source>Cannot write %1</source>
        <translation>No se puede escribir %1</translation>
    </message>
    <message>
        <location filename="../../shared/KelvVerifiedDownload.cpp" line="19"/>
        <source>The signature is not valid.</source>
        <translation>La firma no es válida.</translation>
    </message>
    <message>
        <location filename="../../shared/KelvVerifiedDownload.cpp" line="20"/>
        <source>The file has no signature.</source>
        <translation>El archivo no tiene firma.</translation>
    </message>
    <message>
        <location filename="../../shared/KelvVerifiedDownload.cpp" line="21"/>
        <source>The download was cancelled.</source>
        <translation>Se canceló la descarga.</translation>
    </message>
    <message>
        <source>The file name holds a control character.</source>
        <translation>El nombre del archivo contiene un carácter de control.</translation>
    </message>
    <message>
        <source>The file is longer than the publisher&apos;s signed list says.</source>
        <translation>El archivo es más largo de lo que indica la lista firmada del editor.</translation>
    </message>
    <message>
        <source>The file&apos;s size is not the one the publisher&apos;s signed list gives.</source>
        <translation>El tamaño del archivo no es el que indica la lista firmada del editor.</translation>
    </message>
    <message>
        <source>The file is not the one the publisher&apos;s signed list names (SHA-256).</source>
        <translation>El archivo no es el que indica la lista firmada del editor (SHA-256).</translation>
    </message>
    <message>
        <source>The unverified file %1 could not be deleted.</source>
        <translation>No se pudo eliminar el archivo sin verificar %1.</translation>
    </message>
    <message>
        <source>The server sent more than %1 for this file; it was refused.</source>
        <translation>El servidor envió más de %1 para este archivo; se ha rechazado.</translation>
    </message>
    <message>
        <source>The update server did not answer in time.</source>
        <translation>El servidor de actualizaciones no respondió a tiempo.</translation>
    </message>
    <message>
        <source>The downloaded file %1 was removed by something else before it could be checked.</source>
        <translation>Otro proceso eliminó el archivo descargado %1 antes de que pudiera comprobarse.</translation>
    </message>
</context>
</TS>
