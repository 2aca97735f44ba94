; The Windows installer. It puts the program, its SQLite library and its name database into one
; folder under Program Files, adds a Start-menu shortcut that starts the program in that folder
; (the program looks for its name database in its current directory), and an entry in the list
; of installed programs whose uninstaller takes all of it away again.
;
; The build passes these on the command line of makensis:
;   VERSION        the program's version, four numbers
;   PUBLISHER      the publisher's domain
;   WEB_ADDRESS    the publisher's web address
;   FILES          the NSIS header whose macros InstallFiles and UninstallFiles install and
;                  remove what the install rules put: tavrilo.exe, sqlite3.dll and the name
;                  database tavrilo.db3 (packaging/StageFiles.cmake writes it)
;   ICON           the program's icon file
;   OUTFILE        the installer to write
; and TARGET, the installer's own kind of program (amd64-unicode for a 64-bit program), when it
; is not the default 32-bit one.

Unicode true
!ifdef TARGET
Target ${TARGET}
!endif
SetCompressor /SOLID lzma
RequestExecutionLevel admin

!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "${FILES}"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Tavrilo"

Name "Tavrilo"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES\Tavrilo"
; A folder chosen at an earlier install is offered again.
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"

VIProductVersion "${VERSION}"
VIAddVersionKey /LANG=1033 "ProductName" "Tavrilo"
VIAddVersionKey /LANG=1033 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "Copyright 2026 ${PUBLISHER}"
VIAddVersionKey /LANG=1033 "FileDescription" "Tavrilo Setup"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

Section "Tavrilo"
    SetOutPath "$INSTDIR"
    !insertmacro InstallFiles
    WriteUninstaller "$INSTDIR\uninstall.exe"

    ; For every user of the machine. The shortcut's working folder is the output folder, the
    ; install folder.
    SetShellVarContext all
    CreateShortCut "$SMPROGRAMS\Tavrilo.lnk" "$INSTDIR\tavrilo.exe" "" "$INSTDIR\tavrilo.exe" 0

    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Tavrilo"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "URLInfoAbout" "${WEB_ADDRESS}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$\"$INSTDIR\tavrilo.exe$\",0"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" "$\"$INSTDIR\uninstall.exe$\""
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" "$\"$INSTDIR\uninstall.exe$\" /S"
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section "Uninstall"
    SetShellVarContext all
    Delete "$SMPROGRAMS\Tavrilo.lnk"
    !insertmacro UninstallFiles
    Delete "$INSTDIR\uninstall.exe"
    ; Only when empty: files that are not the installer's stay, and so does their folder.
    RMDir "$INSTDIR"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
