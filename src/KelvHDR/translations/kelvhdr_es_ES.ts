<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>KelvOpenCLDeviceSelection</name>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="23"/>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="25"/>
        <source>Read Only</source>
        <translation>Solo lectura</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="27"/>
        <source>Read and Write</source>
        <translation>Lectura y escritura</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="38"/>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="44"/>
        <source>Accelerator</source>
        <translation>Acelerador</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="80"/>
        <source>OpenCL Device Selection</source>
        <translation>Selección de dispositivo OpenCL</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="82"/>
        <source>OpenCL Platform:</source>
        <translation>Plataforma OpenCL:</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="83"/>
        <source>OpenCL Version:</source>
        <translation>Versión de OpenCL:</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="108"/>
        <source>OpenCL Platform</source>
        <translation>Plataforma OpenCL</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="111"/>
        <source>OpenCL Device</source>
        <translation>Dispositivo OpenCL</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="122"/>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="132"/>
        <source>OpenCL Device Name</source>
        <translation>Nombre del dispositivo</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="133"/>
        <source>OpenCL Device Vendor</source>
        <translation>Fabricante del dispositivo</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="134"/>
        <source>OpenCL Device Driver Version</source>
        <translation>Versión del controlador</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="135"/>
        <source>OpenCL Device Global Cache Type</source>
        <translation>Tipo de caché global</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="136"/>
        <source>OpenCL Device Cores</source>
        <translation>Unidades de cómputo</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="137"/>
        <source>OpenCL Device Frequency</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="138"/>
        <source>OpenCL Device Local Memory Size</source>
        <translation>Tamaño de la memoria local</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="139"/>
        <source>OpenCL Device Global Memory Size</source>
        <translation>Tamaño de la memoria global</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="140"/>
        <source>OpenCL Device Global Cache Size</source>
        <translation>Tamaño de la caché global</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="141"/>
        <source>OpenCL Device Global Cache Line</source>
        <translation>Línea de la caché global</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="142"/>
        <source>OpenCL Device Image Support</source>
        <translation>Compatibilidad con imágenes</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="142"/>
        <source>Support</source>
        <translation>Compatible</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="142"/>
        <source>No Support</source>
        <translation>No compatible</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="143"/>
        <source>OpenCL Device Type</source>
        <translation>Tipo de dispositivo</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="144"/>
        <source>OpenCL Device Extensions</source>
        <translation>Extensiones</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="153"/>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="153"/>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
</context>
<context>
    <name>KelvToolHDR</name>
    <message>
        <location filename="../KelvToolHDR.cpp" line="35"/>
        <location filename="../KelvToolHDR.cpp" line="90"/>
        <source>Alert</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <location filename="../KelvToolHDR.cpp" line="90"/>
        <source>This document has been modified. Save it?</source>
        <translation>Este documento se ha modificado. ¿Desea guardarlo?</translation>
    </message>
    <message>
        <location filename="../KelvToolHDR.cpp" line="125"/>
        <source>%1 is not a valid image!</source>
        <translation>¡%1 no es una imagen válida!</translation>
    </message>
    <message>
        <location filename="../KelvToolHDR.cpp" line="137"/>
        <source>You can only add up to 5 pictures.</source>
        <translation>Solo puede añadir hasta 5 imágenes.</translation>
    </message>
    <message>
        <location filename="../KelvToolHDR.cpp" line="148"/>
        <source>Pictures shall be in same size.</source>
        <translation>Las imágenes deben tener el mismo tamaño.</translation>
    </message>
    <message>
        <location filename="../KelvToolHDR.cpp" line="220"/>
        <source>HDR merge failed! The merge could not run.</source>
        <translation>¡Error al combinar en HDR! No se pudo ejecutar la combinación.</translation>
    </message>
    <message>
        <location filename="../KelvToolHDR.cpp" line="221"/>
        <source>HDR merge failed! Pictures shall be in same size.</source>
        <translation>¡Error al combinar en HDR! Las imágenes deben tener el mismo tamaño.</translation>
    </message>
    <message>
        <location filename="../KelvToolHDR.cpp" line="224"/>
        <source>used: %1 ms</source>
        <translation>tiempo: %1 ms</translation>
    </message>
    <message>
        <location filename="../KelvToolHDR.cpp" line="227"/>
        <source>The merged picture could not be opened. The current document is kept.</source>
        <translation>No se pudo abrir la imagen combinada. Se conserva el documento actual.</translation>
    </message>
    <message>
        <location filename="../KelvToolHDR.cpp" line="256"/>
        <source>layer</source>
        <translation>capa</translation>
    </message>
</context>
<context>
    <name>KelvToolHDRWidget</name>
    <message>
        <location filename="../KelvToolHDRWidget.cpp" line="189"/>
        <source>Image files(</source>
        <translation>Archivos de imagen(</translation>
    </message>
    <message>
        <location filename="../KelvToolHDRWidget.cpp" line="197"/>
        <source>Open a image for HDR</source>
        <translation>Abrir imágenes para HDR</translation>
    </message>
</context>
<context>
    <name>KelvToolHDRWidgetClass</name>
    <message>
        <location filename="../KelvToolHDRWidget.cpp" line="110"/>
        <source>Merge to HDR</source>
        <translation>Combinar en HDR</translation>
    </message>
    <message>
        <location filename="../KelvToolHDRWidget.cpp" line="111"/>
        <source>Source Pictures</source>
        <translation>Imágenes de origen</translation>
    </message>
    <message>
        <location filename="../KelvToolHDRWidget.cpp" line="112"/>
        <source>Choose two or more pictures from a set of exposures to
merge and create a High Dynamic Range image.</source>
        <translation>Elija dos o más imágenes de una serie de exposiciones para
combinarlas y crear una imagen de alto rango dinámico.</translation>
    </message>
    <message>
        <location filename="../KelvToolHDRWidget.cpp" line="115"/>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <location filename="../KelvToolHDRWidget.cpp" line="116"/>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <location filename="../KelvToolHDRWidget.cpp" line="117"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location filename="../KelvToolHDRWidget.cpp" line="118"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../KelvToolHDRWidget.cpp" line="119"/>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <location filename="../KelvToolHDRWidget.cpp" line="120"/>
        <source>Use OpenCL with</source>
        <translation>Usar OpenCL con</translation>
    </message>
    <message>
        <location filename="../KelvToolHDRWidget.cpp" line="121"/>
        <source>Changed device</source>
        <translation>Cambiar dispositivo</translation>
    </message>
    <message>
        <location filename="../KelvToolHDRWidget.cpp" line="123"/>
        <source>Attempt to automatically align source images</source>
        <translation>Intentar alinear automáticamente las imágenes de origen</translation>
    </message>
</context>
</TS>
