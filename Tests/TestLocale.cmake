# Makes the comma-decimal locale de_DE.UTF-8 in LOCALE_DIR (cmake -P), for
# the tests that numbers are written and read in the C locale whatever the
# process locale is. The sources come with Debian's "locales" package
# (scripts/install-deps.sh installs it). When they are missing the build
# goes on and the test that needs the locale says why it cannot run.
set(target "${LOCALE_DIR}/de_DE.UTF-8")
file(MAKE_DIRECTORY "${LOCALE_DIR}")
find_program(LOCALEDEF localedef)
if(LOCALEDEF)
  execute_process(COMMAND "${LOCALEDEF}" -i de_DE -f UTF-8 "${target}"
                  RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE error)
endif()
if(NOT LOCALEDEF OR NOT EXISTS "${target}/LC_NUMERIC")
  message(WARNING "could not make the test locale de_DE.UTF-8 (install the locales package): ${error}")
endif()
file(TOUCH "${LOCALE_DIR}/made")
