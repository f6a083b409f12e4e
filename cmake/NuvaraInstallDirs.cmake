# Where the suite installs, one variable per folder. The suite's own folders
# are those of the programs' paths table (PathManager, common/src) below the
# fixed root /opt/nuvara; the filter and the back end go where CUPS looks for
# them, the service's unit where systemd does. `cmake --install` with DESTDIR
# puts all of them below DESTDIR (a NUVARA_ROOT folder, or a package's tree).
set(NUVARA_INSTALL_ROOT /opt/nuvara)
set(NUVARA_INSTALL_BINDIR ${NUVARA_INSTALL_ROOT}/bin)
set(NUVARA_INSTALL_ETCDIR ${NUVARA_INSTALL_ROOT}/etc)
set(NUVARA_INSTALL_SHAREDIR ${NUVARA_INSTALL_ROOT}/share)
set(NUVARA_INSTALL_PPDDIR ${NUVARA_INSTALL_SHAREDIR}/ppd)
set(NUVARA_INSTALL_DEFAULT_OPTIONS_DIR ${NUVARA_INSTALL_ETCDIR}/defaultOptions)

# CUPS's server folder: the cups_serverbin variable of its pkg-config file,
# else cups-config --serverbin (Debian's libcups2-dev ships no cups.pc),
# else Debian's folder.
find_package(PkgConfig QUIET)
if(PkgConfig_FOUND)
    pkg_get_variable(NUVARA_CUPS_SERVERBIN cups cups_serverbin)
endif()
if(NOT NUVARA_CUPS_SERVERBIN)
    find_program(NUVARA_CUPS_CONFIG cups-config)
    if(NUVARA_CUPS_CONFIG)
        execute_process(COMMAND ${NUVARA_CUPS_CONFIG} --serverbin OUTPUT_VARIABLE NUVARA_CUPS_SERVERBIN
                        OUTPUT_STRIP_TRAILING_WHITESPACE)
    endif()
endif()
if(NOT NUVARA_CUPS_SERVERBIN)
    set(NUVARA_CUPS_SERVERBIN /usr/lib/cups)
endif()
set(NUVARA_INSTALL_CUPS_FILTERDIR ${NUVARA_CUPS_SERVERBIN}/filter)
set(NUVARA_INSTALL_CUPS_BACKENDDIR ${NUVARA_CUPS_SERVERBIN}/backend)

# systemd's folder of system units (systemd's pkg-config file, else Debian's).
if(PkgConfig_FOUND)
    pkg_get_variable(NUVARA_SYSTEMD_UNITDIR systemd systemdsystemunitdir)
endif()
if(NOT NUVARA_SYSTEMD_UNITDIR)
    set(NUVARA_SYSTEMD_UNITDIR /lib/systemd/system)
endif()
