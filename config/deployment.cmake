# Deployment settings. They are read when the build is configured and compiled into the programs.
#
# Do not put a real account or identifier here. Repeat the lines that you want to change in
# config/deployment.local.cmake, which git ignores, and build again.

# The window's title.
set(SORVANTA_PRODUCT_TITLE "Sorvanta")

# The pages that the review popup and the menu open (http or https). While one is empty, its button says so.
set(SORVANTA_STORE_URL "")
set(SORVANTA_WEB_PAGE_URL "")

# Identifiers handed to the two ad networks.
set(SORVANTA_AD_APP_ID "")
set(SORVANTA_AD_BANNER_UNIT_ID "")
set(SORVANTA_AD_REWARDED_UNIT_ID "")
set(SORVANTA_FALLBACK_AD_GAME_ID "")

# The cloud database. Without an endpoint, backups go to a folder beside the saves.
set(SORVANTA_CLOUD_ENDPOINT "")
set(SORVANTA_CLOUD_ACCOUNT "")
set(SORVANTA_CLOUD_PASSWORD "")
# A PEM file with the authority to trust for the endpoint; when empty, the system's authorities are trusted.
set(SORVANTA_CLOUD_CA_FILE "")

# The first four characters of the save files' key. Changing it makes existing saves unreadable.
set(SORVANTA_SAVE_KEY_PREFIX "Srvt")

# The password and salt of the stand-alone AES cipher.
set(SORVANTA_AES_PASSWORD "")
set(SORVANTA_AES_SALT "")
