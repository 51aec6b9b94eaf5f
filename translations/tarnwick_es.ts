<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Artwork</name>
    <message>
        <source>Finds, inspects and restores hidden files</source>
        <translation>Busca, examina y restaura archivos ocultos</translation>
    </message>
</context>
<context>
    <name>AutorunDialog</name>
    <message>
        <source>Autorun.inf files found!</source>
        <translation>¡Se encontraron archivos autorun.inf!</translation>
    </message>
    <message>
        <source>The following autorun.inf files have been found:</source>
        <translation>Se encontraron estos autorun.inf:</translation>
    </message>
    <message>
        <source>Content of the selected autorun.inf</source>
        <translation>Contenido del autorun.inf</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>- Visible, normal file</source>
        <translation>- Visible, normal</translation>
    </message>
    <message>
        <source>- Hidden, normal file</source>
        <translation>- Oculto, normal</translation>
    </message>
    <message>
        <source>- Visible, .bat /.vbs execution</source>
        <translation>- Visible, ejecuta .bat/.vbs</translation>
    </message>
    <message>
        <source>- Hidden, .bat/.vbs execution</source>
        <translation>- Oculto, ejecuta .bat/.vbs</translation>
    </message>
    <message>
        <source>Unhide</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Unable to unhide the selected autorun.inf!</source>
        <translation>¡No se pudo mostrar el autorun.inf seleccionado!</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected autorun.inf file?</source>
        <translation>¿Seguro que desea eliminar el archivo autorun.inf seleccionado?</translation>
    </message>
    <message>
        <source>Unable to delete the selected autorun.inf!</source>
        <translation>¡No se pudo eliminar el autorun.inf seleccionado!</translation>
    </message>
    <message>
        <source>Selected autorun.inf file deleted.</source>
        <translation>Se eliminó el archivo autorun.inf seleccionado.</translation>
    </message>
</context>
<context>
    <name>CoreTexts</name>
    <message>
        <source>All selected files unhidden.</source>
        <translation>Se mostraron todos los archivos seleccionados.</translation>
    </message>
    <message>
        <source>Not all selected files could be unhidden!</source>
        <translation>¡No se pudieron mostrar todos los archivos seleccionados!</translation>
    </message>
    <message>
        <source>All selected files and directories deleted.</source>
        <translation>Se eliminaron todos los archivos y carpetas seleccionados.</translation>
    </message>
    <message>
        <source>Not all selected files and directories could be deleted!</source>
        <translation>¡No se pudieron eliminar todos los archivos y carpetas seleccionados!</translation>
    </message>
    <message>
        <source>decoy</source>
        <translation>señuelo</translation>
    </message>
    <message>
        <source>payload</source>
        <translation>carga maliciosa</translation>
    </message>
    <message>
        <source>misleading name</source>
        <translation>nombre engañoso</translation>
    </message>
    <message>
        <source>hidden by the virus</source>
        <translation>ocultado por el virus</translation>
    </message>
    <message>
        <source>meant to be hidden</source>
        <translation>oculto a propósito</translation>
    </message>
    <message>
        <source>NORMAL</source>
        <translation>NORMAL</translation>
    </message>
    <message>
        <source>HIDDEN</source>
        <translation>OCULTO</translation>
    </message>
    <message>
        <source>SUSPICIOUS</source>
        <translation>SOSPECHOSO</translation>
    </message>
    <message>
        <source>DANGEROUS?</source>
        <translation>¿PELIGROSO?</translation>
    </message>
    <message>
        <source>GOOD</source>
        <translation>BUENO</translation>
    </message>
    <message>
        <source>POOR</source>
        <translation>DEFICIENTE</translation>
    </message>
    <message>
        <source>SOME SECURITY MIGHT BE DISABLED OR NOT MONITORED</source>
        <translation>PROTECCIÓN EN PARTE DESACTIVADA O SIN SUPERVISAR</translation>
    </message>
    <message>
        <source>FILEWALL IS NOT MONITORED</source>
        <translation>EL FIREWALL NO ESTÁ SUPERVISADO</translation>
    </message>
    <message>
        <source>POOR PROTECTION</source>
        <translation>PROTECCIÓN DEFICIENTE</translation>
    </message>
    <message>
        <source>ENABLED</source>
        <translation>ACTIVADO</translation>
    </message>
    <message>
        <source>DISABLED</source>
        <translation>DESACTIVADO</translation>
    </message>
    <message>
        <source>NOT MONITORED</source>
        <translation>SIN SUPERVISAR</translation>
    </message>
    <message>
        <source>RUNNING</source>
        <translation>EN EJECUCIÓN</translation>
    </message>
    <message>
        <source>NOT PROTECTED BY SECURITY CENTER</source>
        <translation>SIN PROTECCIÓN DEL CENTRO DE SEGURIDAD</translation>
    </message>
    <message>
        <source>restored</source>
        <translation>restaurado</translation>
    </message>
    <message>
        <source>already as before</source>
        <translation>ya estaba como antes</translation>
    </message>
    <message>
        <source>skipped (gone, or another entry under its name)</source>
        <translation>omitido (ya no existe u otro elemento tiene su nombre)</translation>
    </message>
    <message>
        <source>skipped (changed since the unhide)</source>
        <translation>omitido (cambió después de mostrarlo)</translation>
    </message>
    <message>
        <source>skipped (not recorded: the unhide was cut short)</source>
        <translation>omitido (sin registro: la operación se interrumpió)</translation>
    </message>
    <message>
        <source>skipped (its attributes could not be read or written)</source>
        <translation>omitido (no se pudieron leer o escribir sus atributos)</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>omitido</translation>
    </message>
    <message>
        <source>There is no Unhide to undo.</source>
        <translation>No hay nada que deshacer de Mostrar.</translation>
    </message>
    <message>
        <source>an autorun.inf that cannot be read</source>
        <translation>un autorun.inf que no se puede leer</translation>
    </message>
    <message>
        <source>an autorun.inf that names no script</source>
        <translation>un autorun.inf que no nombra ningún script</translation>
    </message>
    <message>
        <source>a hidden autorun.inf</source>
        <translation>un autorun.inf oculto</translation>
    </message>
    <message>
        <source>an autorun.inf that names a script</source>
        <translation>un autorun.inf que nombra un script</translation>
    </message>
    <message>
        <source>a hidden autorun.inf that names a script</source>
        <translation>un autorun.inf oculto que nombra un script</translation>
    </message>
    <message numerus="yes">
        <source>%n decoy shortcut(s)</source>
        <translation>
            <numerusform>%n acceso directo señuelo</numerusform>
            <numerusform>%n accesos directos señuelo</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the parts of a list</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 and %2 on %3</source>
        <translation>%1 y %2 en %3</translation>
    </message>
    <message numerus="yes">
        <source>%n payload(s)</source>
        <translation>
            <numerusform>%n carga maliciosa</numerusform>
            <numerusform>%n cargas maliciosas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n decoy shortcut(s) on %1</source>
        <translation>
            <numerusform>%n acceso directo señuelo en %1</numerusform>
            <numerusform>%n accesos directos señuelo en %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n payload(s) on %1</source>
        <translation>
            <numerusform>%n carga maliciosa en %1</numerusform>
            <numerusform>%n cargas maliciosas en %1</numerusform>
        </translation>
    </message>
    <message>
        <source>nothing found at its root</source>
        <translation>nada en su raíz</translation>
    </message>
    <message>
        <source>%1 (%2) arrived: %3</source>
        <translation>Llegó %1 (%2): %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>Undo of the last Unhide: %1, %n skipped!</source>
        <translation>
            <numerusform>Deshacer el último Mostrar: %1, %n omitido.</numerusform>
            <numerusform>Deshacer el último Mostrar: %1, %n omitidos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n restored</source>
        <translation>
            <numerusform>%n restaurado</numerusform>
            <numerusform>%n restaurados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hidden entry(s)</source>
        <translation>
            <numerusform>%n elemento oculto</numerusform>
            <numerusform>%n elementos ocultos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n already as before</source>
        <translation>
            <numerusform>%1, %n ya estaba como antes</numerusform>
            <numerusform>%1, %n ya estaban como antes</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo of the last Unhide: %1.</source>
        <translation>Deshacer el último Mostrar: %1.</translation>
    </message>
    <message>
        <source>skipped (recorded by an earlier version, without what tells it from a new entry given its inode)</source>
        <translation>omitido (registrado por una versión anterior, sin lo que lo distingue de un elemento nuevo con su mismo inodo)</translation>
    </message>
    <message>
        <source>skipped (another entry holds its name now)</source>
        <translation>omitido (otro elemento tiene ahora su nombre)</translation>
    </message>
    <message>
        <source>move to the quarantine</source>
        <translation>mover a la cuarentena</translation>
    </message>
    <message>
        <source>unhide</source>
        <translation>mostrar</translation>
    </message>
    <message>
        <source>leave as it is</source>
        <translation>dejar como está</translation>
    </message>
    <message>
        <source>hidden</source>
        <translation>oculto</translation>
    </message>
    <message>
        <source>its identity could not be read when it was listed, so it cannot be told from what its path names now</source>
        <translation>no se pudo leer su identidad al listarlo, así que no se puede distinguir de lo que su ruta nombra ahora</translation>
    </message>
    <message>
        <source>gone, not the entry that was listed, or its attributes cannot be read</source>
        <translation>ya no está, no es el elemento listado o no se pueden leer sus atributos</translation>
    </message>
    <message>
        <source>its attributes could not be written</source>
        <translation>no se pudieron escribir sus atributos</translation>
    </message>
    <message>
        <source>its state could not be recorded, so its move could not be undone</source>
        <translation>no se pudo registrar su estado, así que su traslado no podría deshacerse</translation>
    </message>
    <message>
        <source>the journal could not be written, so this change could not be undone</source>
        <translation>no se pudo escribir el registro, así que este cambio no podría deshacerse</translation>
    </message>
    <message>
        <source>moved, but its permission to run could not be taken away</source>
        <translation>movido, pero no se pudo quitar su permiso de ejecución</translation>
    </message>
    <message>
        <source>the quarantine folder could not be made: an entry of its name is there</source>
        <translation>no se pudo crear la carpeta de cuarentena: ya hay un elemento con su nombre</translation>
    </message>
    <message>
        <source>the quarantine folder could not be made: every name is taken</source>
        <translation>no se pudo crear la carpeta de cuarentena: todos los nombres están ocupados</translation>
    </message>
    <message>
        <source>it could not be moved: %1</source>
        <translation>no se pudo mover: %1</translation>
    </message>
    <message>
        <source>the volume&apos;s root could not be opened: %1</source>
        <translation>no se pudo abrir la raíz del volumen: %1</translation>
    </message>
    <message>
        <source>the quarantine folder could not be made: %1</source>
        <translation>no se pudo crear la carpeta de cuarentena: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n moved to the quarantine</source>
        <translation>
            <numerusform>%n movido a la cuarentena</numerusform>
            <numerusform>%n movidos a la cuarentena</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unhidden</source>
        <translation>
            <numerusform>%n mostrado</numerusform>
            <numerusform>%n mostrados</numerusform>
        </translation>
    </message>
    <message>
        <source>Restore: %1, %2.</source>
        <translation>Restauración: %1, %2.</translation>
    </message>
    <message numerus="yes">
        <source>Restore: %1, %2, %n failed!</source>
        <translation>
            <numerusform>¡Restauración: %1, %2, %n falló!</numerusform>
            <numerusform>¡Restauración: %1, %2, %n fallaron!</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo of the last Restore: %1.</source>
        <translation>Deshacer la última Restauración: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Undo of the last Restore: %1, %n skipped!</source>
        <translation>
            <numerusform>Deshacer la última Restauración: %1, %n omitido.</numerusform>
            <numerusform>Deshacer la última Restauración: %1, %n omitidos.</numerusform>
        </translation>
    </message>
    <message>
        <source>its state could not be recorded in the journal, so this change could not be undone</source>
        <translation>no se pudo registrar su estado en el registro, así que este cambio no podría deshacerse</translation>
    </message>
    <message>
        <source>Windows keeps restore points and the index here</source>
        <translation>Windows guarda aquí los puntos de restauración y el índice</translation>
    </message>
    <message>
        <source>the Recycle Bin of Windows Vista and later</source>
        <translation>la Papelera de reciclaje de Windows Vista y posteriores</translation>
    </message>
    <message>
        <source>the Recycle Bin of Windows XP</source>
        <translation>la Papelera de reciclaje de Windows XP</translation>
    </message>
    <message>
        <source>the Recycle Bin of Windows 98</source>
        <translation>la Papelera de reciclaje de Windows 98</translation>
    </message>
    <message>
        <source>Windows keeps a folder&apos;s look here</source>
        <translation>Windows guarda aquí el aspecto de la carpeta</translation>
    </message>
    <message>
        <source>Windows keeps a folder&apos;s picture previews here</source>
        <translation>Windows guarda aquí las vistas previas de las imágenes de la carpeta</translation>
    </message>
    <message>
        <source>a file of the DOS boot</source>
        <translation>un archivo del arranque de DOS</translation>
    </message>
    <message>
        <source>the Windows boot manager</source>
        <translation>el administrador de arranque de Windows</translation>
    </message>
    <message>
        <source>a file of the Windows boot</source>
        <translation>un archivo del arranque de Windows</translation>
    </message>
    <message>
        <source>the Windows page file</source>
        <translation>el archivo de paginación de Windows</translation>
    </message>
    <message>
        <source>the Windows hibernation file</source>
        <translation>el archivo de hibernación de Windows</translation>
    </message>
    <message>
        <source>the Windows swap file</source>
        <translation>el archivo de intercambio de Windows</translation>
    </message>
    <message>
        <source>Windows keeps the volume&apos;s storage settings here</source>
        <translation>Windows guarda aquí la configuración de almacenamiento del volumen</translation>
    </message>
    <message>
        <source>Windows Search names the volume here</source>
        <translation>Windows Search identifica aquí el volumen</translation>
    </message>
    <message>
        <source>the trash of Linux desktops</source>
        <translation>la papelera de los escritorios Linux</translation>
    </message>
    <message>
        <source>macOS keeps its file-system event log here</source>
        <translation>macOS guarda aquí el registro de eventos del sistema de archivos</translation>
    </message>
    <message>
        <source>the macOS search index</source>
        <translation>el índice de búsqueda de macOS</translation>
    </message>
    <message>
        <source>the macOS trash</source>
        <translation>la papelera de macOS</translation>
    </message>
    <message>
        <source>macOS keeps temporary files here</source>
        <translation>macOS guarda aquí archivos temporales</translation>
    </message>
    <message>
        <source>macOS keeps a file&apos;s extra data here</source>
        <translation>macOS guarda aquí datos adicionales de un archivo</translation>
    </message>
    <message>
        <source>macOS keeps a folder&apos;s look here</source>
        <translation>macOS guarda aquí el aspecto de la carpeta</translation>
    </message>
    <message>
        <source>meant to be hidden: %1</source>
        <translation>oculto a propósito: %1</translation>
    </message>
    <message>
        <source>%1 named like the hidden folder %2 beside it</source>
        <translation>%1 con el mismo nombre que la carpeta oculta %2 junto a él</translation>
    </message>
    <message>
        <source>%1 named like the hidden file %2 beside it</source>
        <translation>%1 con el mismo nombre que el archivo oculto %2 junto a él</translation>
    </message>
    <message>
        <source>%1 named like the volume label %2</source>
        <translation>%1 con el nombre de la etiqueta del volumen %2</translation>
    </message>
    <message>
        <source>%1 with the icon of a folder (%2, %3) whose target is not a folder</source>
        <translation>%1 con el icono de una carpeta (%2, %3) cuyo destino no es una carpeta</translation>
    </message>
    <message>
        <source>%1 with the icon of a drive (%2, %3) whose target is not a folder</source>
        <translation>%1 con el icono de una unidad (%2, %3) cuyo destino no es una carpeta</translation>
    </message>
    <message>
        <source>hidden; the decoy %1 imitates it</source>
        <translation>oculto; el señuelo %1 lo imita</translation>
    </message>
    <message>
        <source>hidden; the decoy %1 opens it</source>
        <translation>oculto; el señuelo %1 lo abre</translation>
    </message>
    <message>
        <source>runs %1 with %2 on this volume</source>
        <translation>ejecuta %1 con %2 de este volumen</translation>
    </message>
    <message>
        <source>runs %1 on this volume</source>
        <translation>ejecuta %1 de este volumen</translation>
    </message>
    <message>
        <source>run by the decoy %1 through %2</source>
        <translation>lo ejecuta el señuelo %1 mediante %2</translation>
    </message>
    <message>
        <source>run by the decoy %1</source>
        <translation>lo ejecuta el señuelo %1</translation>
    </message>
    <message>
        <source>run by %1 (rated %2)</source>
        <translation>lo ejecuta %1 (valoración: %2)</translation>
    </message>
    <message>
        <source>a hidden script at the root of the volume</source>
        <translation>un script oculto en la raíz del volumen</translation>
    </message>
    <message>
        <source>a hidden program at the root of the volume</source>
        <translation>un programa oculto en la raíz del volumen</translation>
    </message>
    <message>
        <source>a script in the hidden folder %1 at the root of the volume</source>
        <translation>un script en la carpeta oculta %1 de la raíz del volumen</translation>
    </message>
    <message>
        <source>a program in the hidden folder %1 at the root of the volume</source>
        <translation>un programa en la carpeta oculta %1 de la raíz del volumen</translation>
    </message>
    <message>
        <source>a direction mark (%1) in the name shows its letters in another order</source>
        <translation>una marca de dirección (%1) en el nombre muestra sus letras en otro orden</translation>
    </message>
    <message>
        <source>spaces before the extension %1</source>
        <translation>espacios antes de la extensión %1</translation>
    </message>
    <message>
        <source>full stops before the extension %1</source>
        <translation>puntos antes de la extensión %1</translation>
    </message>
    <message>
        <source>spaces after the full stop of the extension</source>
        <translation>espacios después del punto de la extensión</translation>
    </message>
    <message>
        <source>a double extension: %1</source>
        <translation>doble extensión: %1</translation>
    </message>
    <message>
        <source>a shortcut</source>
        <comment>what a decoy is</comment>
        <translation>un acceso directo</translation>
    </message>
    <message>
        <source>an internet shortcut</source>
        <comment>what a decoy is</comment>
        <translation>un acceso directo a Internet</translation>
    </message>
    <message>
        <source>a shell command file</source>
        <comment>what a decoy is</comment>
        <translation>un archivo de comandos del shell</translation>
    </message>
    <message>
        <source>a program information file</source>
        <comment>what a decoy is</comment>
        <translation>un archivo de información de programa</translation>
    </message>
    <message>
        <source>a program</source>
        <comment>what a decoy is</comment>
        <translation>un programa</translation>
    </message>
    <message>
        <source>gone, not the entry that was listed, or it could not be deleted</source>
        <translation>ya no está, no es el elemento listado o no se pudo eliminar</translation>
    </message>
</context>
<context>
    <name>FileInfoDialog</name>
    <message>
        <source>Filename:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>Tamaño:</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>Creado:</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>Modificado:</translation>
    </message>
    <message>
        <source>File Flags:</source>
        <translation>Atributos:</translation>
    </message>
    <message>
        <source>Product:</source>
        <translation>Producto:</translation>
    </message>
    <message>
        <source>Copyright:</source>
        <translation>Copyright:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versión:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Fileinfo for Directory %1</source>
        <translation>Información de la carpeta %1</translation>
    </message>
    <message>
        <source>Fileinfo for file %1</source>
        <translation>Información del archivo %1</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Oculto</translation>
    </message>
    <message>
        <source>Systemfile</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Readonly</source>
        <translation>Solo lectura</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the file flags</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>(no longer exists)</source>
        <translation>(ya no existe)</translation>
    </message>
</context>
<context>
    <name>FindingsDialog</name>
    <message>
        <source>shortcut (.lnk)</source>
        <translation>acceso directo (.lnk)</translation>
    </message>
    <message>
        <source>internet shortcut (.url)</source>
        <translation>acceso directo a Internet (.url)</translation>
    </message>
    <message>
        <source>shell command file (.scf)</source>
        <translation>archivo de comandos del shell (.scf)</translation>
    </message>
    <message>
        <source>program information file (.pif)</source>
        <translation>archivo de información de programa (.pif)</translation>
    </message>
    <message>
        <source>program</source>
        <translation>programa</translation>
    </message>
    <message>
        <source>Entry: %1</source>
        <translation>Elemento: %1</translation>
    </message>
    <message>
        <source>Verdict: %1</source>
        <translation>Veredicto: %1</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>Motivo: %1</translation>
    </message>
    <message>
        <source>Kind: %1</source>
        <translation>Tipo: %1</translation>
    </message>
    <message>
        <source>Target: %1</source>
        <translation>Destino: %1</translation>
    </message>
    <message>
        <source>Arguments: %1</source>
        <translation>Argumentos: %1</translation>
    </message>
    <message>
        <source>Working directory: %1</source>
        <translation>Carpeta de trabajo: %1</translation>
    </message>
    <message>
        <source>Icon: %1, index %2</source>
        <translation>Icono: %1, índice %2</translation>
    </message>
    <message>
        <source>The file is cut short or damaged: what could be read is shown.</source>
        <translation>El archivo está truncado o dañado: se muestra lo que se pudo leer.</translation>
    </message>
    <message>
        <source>Shortcut virus findings</source>
        <translation>Hallazgos del virus de accesos directos</translation>
    </message>
    <message>
        <source>What a shortcut virus left:</source>
        <translation>Lo que dejó un virus de accesos directos:</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Veredicto</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Hallazgos</translation>
    </message>
    <message>
        <source>The selected finding</source>
        <translation>El hallazgo seleccionado</translation>
    </message>
    <message>
        <source>File Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>Restaurar…</translation>
    </message>
    <message>
        <source>Moves the decoys and payloads into a quarantine folder and unhides what the virus hid; the plan is shown first, and Ctrl+Z takes it back</source>
        <translation>Mueve los señuelos y las cargas maliciosas a una carpeta de cuarentena y muestra lo que ocultó el virus; primero se muestra el plan, y Ctrl+Z lo deshace</translation>
    </message>
    <message>
        <source>Delete quarantine…</source>
        <translation>Eliminar cuarentena…</translation>
    </message>
    <message>
        <source>Delete the quarantine folder %1 and everything in it? This cannot be undone.</source>
        <translation>¿Eliminar la carpeta de cuarentena %1 y todo su contenido? No se puede deshacer.</translation>
    </message>
    <message>
        <source>The quarantine folder %1 is deleted.</source>
        <translation>La carpeta de cuarentena %1 se ha eliminado.</translation>
    </message>
    <message>
        <source>The quarantine folder %1 could not be deleted, or not all of it!</source>
        <translation>¡No se pudo eliminar la carpeta de cuarentena %1, o no entera!</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Select drives to scan:</source>
        <translation>Analizar unidades:</translation>
    </message>
    <message>
        <source>All Drives</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Exclude Systemfiles</source>
        <translation>Sin archivos sistema</translation>
    </message>
    <message>
        <source>Exclude Directories</source>
        <translation>Sin carpetas</translation>
    </message>
    <message>
        <source>Executable Only</source>
        <translation>Solo ejecutables</translation>
    </message>
    <message>
        <source>Scans only for executable files (.exe, .dll, .drv and .sys)</source>
        <translation>Busca solo archivos ejecutables (.exe, .dll, .drv y .sys)</translation>
    </message>
    <message>
        <source>Security Center Warning</source>
        <translation>Aviso del Centro de seguridad</translation>
    </message>
    <message>
        <source>Click to inspect the Windows Security Center.</source>
        <translation>Haga clic para revisar el Centro de seguridad de Windows.</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Analizar</translation>
    </message>
    <message>
        <source>Start Scanning</source>
        <translation>Iniciar el análisis</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Abort Scanning</source>
        <translation>Detener el análisis</translation>
    </message>
    <message>
        <source>Files Scanned:</source>
        <translation>Analizados:</translation>
    </message>
    <message>
        <source>Hidden Files:</source>
        <translation>Ocultos:</translation>
    </message>
    <message>
        <source>System Files:</source>
        <translation>De sistema:</translation>
    </message>
    <message>
        <source>Directories:</source>
        <translation>Carpetas:</translation>
    </message>
    <message>
        <source>Unhide</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Unhide the selected hidden files</source>
        <translation>Mostrar los archivos ocultos seleccionados</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Delete the selected files</source>
        <translation>Eliminar los archivos seleccionados</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save the scan result to a text file.</source>
        <translation>Guardar el resultado en un archivo de texto.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Exit this program</source>
        <translation>Salir del programa</translation>
    </message>
    <message>
        <source>File Information</source>
        <translation>Información del archivo</translation>
    </message>
    <message>
        <source>Close this menu</source>
        <translation>Cerrar este menú</translation>
    </message>
    <message>
        <source>%1 (gone)</source>
        <translation>%1 (retirada)</translation>
    </message>
    <message>
        <source>No longer mounted: it cannot be scanned</source>
        <translation>Ya no está montada: no se puede analizar</translation>
    </message>
    <message>
        <source>Mounted so that hidden entries are not listed: a scan cannot see them</source>
        <translation>Montada de forma que no se listan los elementos ocultos: el análisis no puede verlos</translation>
    </message>
    <message>
        <source>Its mount options cannot be read: hidden entries may not be listed</source>
        <translation>No se pueden leer sus opciones de montaje: puede que no se listen los elementos ocultos</translation>
    </message>
    <message>
        <source>Scan aborted by user.</source>
        <translation>El usuario detuvo el análisis.</translation>
    </message>
    <message>
        <source>Security Center OK</source>
        <translation>Centro de seguridad OK</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>RestorePlanDialog</name>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Nothing changes until you click Restore; untick what should stay as it is:</source>
        <translation>Nada cambia hasta que pulse Restaurar; desmarque lo que deba quedar como está:</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>What will happen</source>
        <translation>Qué se hará</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Por qué</translation>
    </message>
    <message>
        <source>The plan</source>
        <translation>El plan</translation>
    </message>
    <message>
        <source>Also unhide every other hidden entry</source>
        <translation>Mostrar también todos los demás elementos ocultos</translation>
    </message>
    <message>
        <source>Every hidden entry the scan found on this volume, but never one meant to be hidden</source>
        <translation>Todos los elementos ocultos que el análisis encontró en este volumen, pero nunca uno que deba estar oculto</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>There is no place for the journal, so nothing was restored: a Restore that could not be undone is not begun!</source>
        <translation>¡No hay dónde guardar el registro, así que no se restauró nada: no se inicia una restauración que no se pueda deshacer!</translation>
    </message>
    <message>
        <source>The journal %1 cannot be written (%2), so nothing was restored!</source>
        <translation>¡No se puede escribir el registro %1 (%2), así que no se restauró nada!</translation>
    </message>
    <message>
        <source>The journal %1 could not be written to its end, so not all of this Restore can be undone!</source>
        <translation>¡No se pudo escribir el registro %1 hasta el final, así que no toda esta restauración podrá deshacerse!</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>… y %1 más</translation>
    </message>
    <message>
        <source>What is moved goes into the hidden folder %1 on the volume.</source>
        <translation>Lo que se mueve va a la carpeta oculta %1 del volumen.</translation>
    </message>
</context>
<context>
    <name>ResultExport</name>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>No se puede crear el archivo «%1». %2</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Error al escribir el archivo</translation>
    </message>
    <message>
        <source>Save comma separated list as...</source>
        <translation>Guardar lista separada por comas como…</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Archivos de texto (*.txt)</translation>
    </message>
</context>
<context>
    <name>ResultListActions</name>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>Abrir la carpeta contenedora</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Copiar la ruta</translation>
    </message>
    <message>
        <source>No file manager could show the folder</source>
        <translation>Ningún administrador de archivos pudo mostrar la carpeta</translation>
    </message>
</context>
<context>
    <name>ResultModel</name>
    <message>
        <source>Payload: %1</source>
        <translation>Carga maliciosa: %1</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modificado</translation>
    </message>
</context>
<context>
    <name>ScanNotice</name>
    <message numerus="yes">
        <source>%n folder(s)</source>
        <translation>
            <numerusform>%n carpeta</numerusform>
            <numerusform>%n carpetas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entry(s)</source>
        <translation>
            <numerusform>%n elemento</numerusform>
            <numerusform>%n elementos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2 could not be read</source>
        <translation>no se pudieron leer %1 y %2</translation>
    </message>
    <message>
        <source>%1 could not be read</source>
        <translation>no se pudo leer: %1</translation>
    </message>
    <message>
        <source>hidden entries are not listed on %1</source>
        <translation>no se listan los elementos ocultos en %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>hidden entries may not be listed on %1</source>
        <translation>puede que no se listen los elementos ocultos en %1</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>Cannot list %1</source>
        <translation>No se puede listar %1</translation>
    </message>
    <message>
        <source>Cannot read the attributes of %1</source>
        <translation>No se pueden leer los atributos de %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: mounted so that hidden entries are not listed (hide_hid_files or nohidden)</source>
        <translation>%1: montada de forma que no se listan los elementos ocultos (hide_hid_files o nohidden)</translation>
    </message>
    <message>
        <source>%1: its mount options cannot be read, so hidden entries may not be listed</source>
        <translation>%1: no se pueden leer sus opciones de montaje; puede que no se listen los elementos ocultos</translation>
    </message>
    <message>
        <source>Click to review the findings</source>
        <translation>Haga clic para revisar los hallazgos</translation>
    </message>
    <message>
        <source>... and %1 more: click to see them all</source>
        <translation>… y %1 más: haga clic para verlos todos</translation>
    </message>
    <message>
        <source>What the scan could not read</source>
        <translation>Lo que el análisis no pudo leer</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>… y %1 más</translation>
    </message>
    <message numerus="yes">
        <source>%n entry(s) whose name(s) begin(s) with a full stop passed over</source>
        <translation>
            <numerusform>%n elemento cuyo nombre empieza por punto se omitió</numerusform>
            <numerusform>%n elementos cuyos nombres empiezan por punto se omitieron</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: passed over, as is every name that begins with a full stop; neither it nor anything below it was examined</source>
        <translation>%1: omitido, como todo nombre que empieza por punto; no se examinó ni él ni nada de su interior</translation>
    </message>
</context>
<context>
    <name>SecurityCenterDialog</name>
    <message>
        <source>Overall Health:</source>
        <translation>Estado general:</translation>
    </message>
    <message>
        <source>Firewall Status:</source>
        <translation>Firewall:</translation>
    </message>
    <message>
        <source>The aggregation of all firewalls for this computer</source>
        <translation>El conjunto de todos los firewalls de este equipo</translation>
    </message>
    <message>
        <source>Autoupdate Status:</source>
        <translation>Actualizaciones:</translation>
    </message>
    <message>
        <source>The automatic update settings for this computer</source>
        <translation>La configuración de actualizaciones automáticas</translation>
    </message>
    <message>
        <source>Antivirus Status:</source>
        <translation>Antivirus:</translation>
    </message>
    <message>
        <source>The aggregation of all antivirus products for this computer</source>
        <translation>El conjunto de todos los antivirus de este equipo</translation>
    </message>
    <message>
        <source>Anti Spyware Status:</source>
        <translation>Antispyware:</translation>
    </message>
    <message>
        <source>The aggregation of all anti-spyware products for this computer</source>
        <translation>El conjunto de todos los antispyware de este equipo</translation>
    </message>
    <message>
        <source>Internet Settings Status:</source>
        <translation>Internet:</translation>
    </message>
    <message>
        <source>The settings that restrict the access of web sites in each of the internet zones for this computer</source>
        <translation>La configuración que limita el acceso de los sitios web en cada zona de Internet de este equipo</translation>
    </message>
    <message>
        <source>User Account Control Status:</source>
        <translation>Control de cuentas:</translation>
    </message>
    <message>
        <source>The User Account Control (UAC) settings for this computer</source>
        <translation>La configuración del Control de cuentas de usuario (UAC)</translation>
    </message>
    <message>
        <source>Security Center Service Status:</source>
        <translation>Servicio:</translation>
    </message>
    <message>
        <source>The running state of the WSC service on this computer</source>
        <translation>El estado del servicio WSC en este equipo</translation>
    </message>
    <message>
        <source>Windows Security Center Status</source>
        <translation>Centro de seguridad de Windows</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>No se puede escribir en %1</translation>
    </message>
</context>
<context>
    <name>UnhideJournal</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>… y %1 más</translation>
    </message>
    <message>
        <source>The journal %1 cannot be written (%2), so this Unhide cannot be undone!</source>
        <translation>¡No se puede escribir el registro %1 (%2); no se podrá deshacer esta operación!</translation>
    </message>
    <message>
        <source>The journal %1 could not be written to its end, so not all of this Unhide can be undone!</source>
        <translation>¡No se pudo escribir el registro %1 completo; no se podrá deshacer toda esta operación!</translation>
    </message>
    <message>
        <source>The journal %1 cannot be read (%2)!</source>
        <translation>¡No se puede leer el registro %1 (%2)!</translation>
    </message>
    <message>
        <source>The journal %1 is damaged (%2); nothing was restored!</source>
        <translation>¡El registro %1 está dañado (%2); no se restauró nada!</translation>
    </message>
    <message>
        <source>The journal %1 is kept: no entry it names was found where it was.</source>
        <translation>Se conserva el registro %1: ningún elemento que nombra estaba donde estaba.</translation>
    </message>
</context>
<context>
    <name>Watcher</name>
    <message>
        <source>Open it in Tarnwick to see what it holds.</source>
        <translation>Ábralo en Tarnwick para ver qué contiene.</translation>
    </message>
    <message>
        <source>Open in Tarnwick</source>
        <translation>Abrir en Tarnwick</translation>
    </message>
    <message>
        <source>Tarnwick: watching for volumes</source>
        <translation>Tarnwick: vigilando unidades</translation>
    </message>
</context>
<context>
    <name>WindowAccessibility</name>
    <message>
        <source>Finds, inspects and restores hidden files</source>
        <translation>Busca, examina y restaura archivos ocultos</translation>
    </message>
    <message>
        <source>Scan results</source>
        <translation>Resultados del análisis</translation>
    </message>
    <message>
        <source>The hidden entries the last scan found. Red rows are system files, blue rows directories. Delete deletes the selected entries, the Menu key opens the row menu.</source>
        <translation>Los elementos ocultos que encontró el último análisis. Las filas rojas son archivos de sistema; las azules, carpetas. Supr elimina los elementos seleccionados y la tecla Menú abre el menú de la fila.</translation>
    </message>
    <message>
        <source>Drives to scan</source>
        <translation>Unidades que analizar</translation>
    </message>
    <message>
        <source>Select drives to scan; Return starts the scan.</source>
        <translation>Seleccione las unidades; Intro inicia el análisis.</translation>
    </message>
    <message>
        <source>Selects every drive in the list.</source>
        <translation>Selecciona todas las unidades de la lista.</translation>
    </message>
    <message>
        <source>Leaves files with the system attribute out of the scan.</source>
        <translation>Excluye del análisis los archivos con el atributo de sistema.</translation>
    </message>
    <message>
        <source>Leaves directories out of the scan.</source>
        <translation>Excluye las carpetas del análisis.</translation>
    </message>
    <message>
        <source>Row menu</source>
        <translation>Menú de la fila</translation>
    </message>
    <message>
        <source>Autorun.inf files found</source>
        <translation>Archivos autorun.inf encontrados</translation>
    </message>
    <message>
        <source>Each file with its size and rating; the square&apos;s colour is its rating.</source>
        <translation>Cada archivo con su tamaño y su calificación; el color del cuadrado indica la calificación.</translation>
    </message>
    <message>
        <source>Content of the selected autorun.inf</source>
        <translation>Contenido del autorun.inf seleccionado</translation>
    </message>
    <message>
        <source>Unhide the selected autorun.inf file</source>
        <translation>Mostrar el archivo autorun.inf seleccionado</translation>
    </message>
    <message>
        <source>Delete the selected autorun.inf file</source>
        <translation>Eliminar el archivo autorun.inf seleccionado</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nombre del archivo</translation>
    </message>
    <message>
        <source>Windows Security Center</source>
        <translation>Centro de seguridad de Windows</translation>
    </message>
</context>
</TS>
