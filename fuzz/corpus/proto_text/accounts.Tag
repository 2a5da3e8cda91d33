accounts.Tag
abc