// Stands first on the include path of the logic, and so before Qt's own header, which every header of
// QtSql includes: the logic uses QtCore only.
#error "The logic floor uses QtCore only, and this includes QtSql."
